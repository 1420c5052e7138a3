#pragma once

// Raw deflate (RFC 1951), the compression of a zip file's entries, at the fastest level of
// Intel's ISA-L (igzip): a spreadsheet of a million rows holds a few hundred megabytes of XML.
//
// One entry's data may be made of several streams one after the other: each but the last ends
// in a sync flush (an empty stored block, on a byte boundary, not final), so that a reader
// takes them as one stream. A worksheet's beginning, which names its columns' widths, is thus
// compressed after its rows.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace veldra {

class Deflate final {
public:
    enum class Fim {
        Continua, // more of this stream comes in the next call
        Alinha,   // the stream ends here, and another stream follows it in the same entry
        Termina,  // the entry's data ends here
    };

    Deflate();
    ~Deflate();
    Deflate(const Deflate&) = delete;
    Deflate& operator=(const Deflate&) = delete;

    // Compresses `dados` and appends the compressed bytes to `saida`. After Alinha or Termina
    // the next call starts a new stream. False when the library refuses the stream (which only
    // a fault of this program would cause): what `saida` holds then is no stream to keep.
    [[nodiscard]] bool comprime(std::string_view dados, Fim fim, std::string& saida);

private:
    struct Estado;
    std::unique_ptr<Estado> m_estado;
};

// The CRC-32 a zip entry carries (the reflected IEEE polynomial of gzip), continued from `crc`.
std::uint32_t crc32(std::uint32_t crc, std::string_view dados);
// The CRC-32 of A followed by B, from the CRC-32 of each and B's length.
std::uint32_t crc32Juntos(std::uint32_t crcA, std::uint32_t crcB, std::uint64_t tamanhoB);

} // namespace veldra
