/*
 * Turns report text into raw deflate at ISA-L level 1, and provides the CRC-32 helpers a zip entry
 * needs. One Deflate keeps one isal_zstream across calls, so Continua calls extend the same stream
 * and its history. The `novo` flag makes the next call set the stream up again after Alinha,
 * Termina or a library failure. Each call only appends to `saida`.
 */
#include "reports/deflate.h"

#include <algorithm>
#include <isa-l/crc.h>
#include <isa-l/igzip_lib.h>
#include <vector>
#include <zlib.h>

namespace veldra {

struct Deflate::Estado {
    isal_zstream fluxo{};
    // Handed to the stream as level_buf at setup. It lives as long as the Deflate, so the pointer
    // stays valid on every later call of the same stream.
    std::vector<std::uint8_t> memoriaNivel = std::vector<std::uint8_t>(ISAL_DEF_LVL1_DEFAULT);
    bool novo = true;
};

Deflate::Deflate() : m_estado(std::make_unique<Estado>()) {}

Deflate::~Deflate() = default;

bool Deflate::comprime(std::string_view dados, Fim fim, std::string& saida) {
    isal_zstream& z = m_estado->fluxo;
    if (m_estado->novo) {
        isal_deflate_init(&z);
        z.level = 1;
        z.level_buf = m_estado->memoriaNivel.data();
        z.level_buf_size = static_cast<std::uint32_t>(m_estado->memoriaNivel.size());
        z.gzip_flag = IGZIP_DEFLATE;
        m_estado->novo = false;
    }
    // The data goes in at most 1 GB at a time (the library counts in 32 bits); the output grows
    // until the library leaves room unused, which means it has said all it had.
    constexpr std::size_t kMaximoEntrada = std::size_t{1} << 30;
    std::size_t lido = 0;
    do {
        // Empty `dados` still makes one pass: parte is 0 and ultima is true, so an empty Alinha or
        // Termina call still emits the flush or the stream's end.
        const std::size_t parte = std::min(dados.size() - lido, kMaximoEntrada);
        const bool ultima = lido + parte == dados.size();
        z.next_in = reinterpret_cast<std::uint8_t*>(const_cast<char*>(dados.data() + lido));
        z.avail_in = static_cast<std::uint32_t>(parte);
        z.flush = ultima && fim == Fim::Alinha ? SYNC_FLUSH : NO_FLUSH;
        z.end_of_stream = ultima && fim == Fim::Termina ? 1 : 0;
        for (;;) {
            const std::size_t antes = saida.size();
            // Each round adds room for a quarter of the chunk plus 4096 bytes. A 1 MiB chunk gets
            // 262144 + 4096 = 266240 bytes; an empty one gets 4096.
            const std::size_t espaco = parte / 4 + 4096;
            saida.resize(antes + espaco);
            z.next_out = reinterpret_cast<std::uint8_t*>(saida.data() + antes);
            z.avail_out = static_cast<std::uint32_t>(espaco);
            const int resultado = isal_deflate(&z);
            saida.resize(antes + espaco - z.avail_out);
            if (resultado != COMP_OK) {
                m_estado->novo = true;
                return false;
            }
            // When ending the stream, consumed input is not enough: the loop keeps going until the
            // library reaches ZSTATE_END, so the final block's bits are all written out.
            const bool acabou = z.end_of_stream == 0 || z.internal_state.state == ZSTATE_END;
            if (z.avail_in == 0 && z.avail_out != 0 && acabou) {
                break;
            }
        }
        lido += parte;
    } while (lido < dados.size());
    if (fim != Fim::Continua) {
        m_estado->novo = true;
    }
    return true;
}

std::uint32_t crc32(std::uint32_t crc, std::string_view dados) {
    return crc32_gzip_refl(crc, reinterpret_cast<const unsigned char*>(dados.data()), dados.size());
}

// A length of 4 GB and more is joined whole.
static_assert(sizeof(z_off_t) >= 8);

std::uint32_t crc32Juntos(std::uint32_t crcA, std::uint32_t crcB, std::uint64_t tamanhoB) {
    return static_cast<std::uint32_t>(::crc32_combine(crcA, crcB, static_cast<z_off_t>(tamanhoB)));
}

} // namespace veldra
