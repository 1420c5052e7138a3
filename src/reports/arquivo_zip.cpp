/*
 * Writes a zip archive from start to end on a descriptor. Each `acrescenta` or
 * `acrescentaComprimida` call emits a local header and the entry's deflated bytes, and records the
 * entry's name, CRC, sizes and start offset in `m_entradas`; `conclui` then builds the central
 * directory from those records. Small writes collect in a 1 MiB buffer that `esvazia` sends out.
 * Large pieces and copied file ranges go straight to the descriptor, but only after the buffer is
 * flushed, so the bytes keep their order. `m_posicao` counts every byte handed over, buffered or
 * not, and gives each entry's offset. The first write error is kept in `m_erro`, later writes are
 * skipped, and `conclui` returns that error.
 */
#include "reports/arquivo_zip.h"

#include "data/gravacao.h"
#include "reports/deflate.h"

#include <algorithm>
#include <cerrno>
#include <unistd.h>

namespace veldra {

namespace {

// This is the "version needed to extract" value: 20 for entries that only use deflate, and 45 once
// any zip64 field appears.
constexpr std::uint16_t kVersao = 20;      // 2.0: deflate
constexpr std::uint16_t kVersaoZip64 = 45; // 4.5: zip64
constexpr std::uint16_t kDeflate = 8;
// An MS-DOS date packs year minus 1980 in bits 9 to 15, the month in bits 5 to 8 and the day in
// bits 0 to 4, so 0x0021 is year 0, month 1, day 1.
constexpr std::uint16_t kData1980 = 0x0021; // 01/01/1980, in MS-DOS form
constexpr std::size_t kBuffer = std::size_t{1} << 20;

// Zip fields are little-endian: `poe16(s, 0x0102)` appends 0x02 and then 0x01.
void poe16(std::string& s, std::uint16_t v) {
    s.push_back(static_cast<char>(v & 0xFF));
    s.push_back(static_cast<char>(v >> 8));
}

void poe32(std::string& s, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    }
}

void poe64(std::string& s, std::uint64_t v) {
    for (int i = 0; i < 8; ++i) {
        s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    }
}

} // namespace

ArquivoZip::ArquivoZip(int descritor, std::uint64_t limite32) : m_descritor(descritor), m_limite32(limite32) {
    m_buffer.reserve(kBuffer);
}

void ArquivoZip::grava(std::string_view dados) {
    // The position advances before anything is written, so entry offsets count bytes whether they
    // wait in the buffer or go out directly.
    m_posicao += dados.size();
    if (m_buffer.size() + dados.size() > kBuffer) {
        esvazia();
    }
    // A piece of `kBuffer` bytes or more always finds the buffer empty at this point, so writing
    // it directly cannot overtake buffered bytes.
    if (dados.size() >= kBuffer) {
        if (m_erro == 0 && !gravaNoDescritor(m_descritor, dados)) {
            // A failed write that leaves `errno` at 0 is stored as EIO, so an error never reads as
            // success.
            m_erro = errno != 0 ? errno : EIO;
        }
        return;
    }
    m_buffer.append(dados);
}

void ArquivoZip::esvazia() {
    if (m_erro == 0 && !gravaNoDescritor(m_descritor, m_buffer)) {
        m_erro = errno != 0 ? errno : EIO;
    }
    m_buffer.clear();
}

void ArquivoZip::copia(const TrechoArquivo& trecho) {
    // `copy_file_range` writes at the descriptor's own offset, so buffered bytes must reach the
    // file first.
    esvazia();
    m_posicao += trecho.tamanho;
    auto origem = static_cast<off_t>(trecho.inicio);
    std::uint64_t falta = trecho.tamanho;
    // Inside the kernel where it can; read and written here where the file system cannot.
    while (m_erro == 0 && falta > 0) {
        // The kernel advances `origem` itself, and a null output offset makes it use and advance
        // the descriptor's offset. Each call is capped at 1 GiB.
        const ssize_t n =
            ::copy_file_range(trecho.descritor, &origem, m_descritor, nullptr,
                              static_cast<std::size_t>(std::min<std::uint64_t>(falta, 1 << 30)), 0);
        if (n > 0) {
            falta -= static_cast<std::uint64_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) {
            continue;
        }
        // These four errors mean the kernel cannot copy between this pair of files, so they fall
        // through to the read-and-write loop below; any other error stops the copy.
        if (n < 0 && errno != EXDEV && errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) {
            m_erro = errno;
            return;
        }
        if (n == 0) {
            // The other file ended before the range did.
            m_erro = EIO;
            return;
        }
        // The fallback loop resumes at `origem` with the remaining `falta`, so bytes the kernel
        // already copied are not repeated. It ends with `falta` at 0 or an error set, which also
        // ends the outer loop.
        std::string bloco(kBuffer, '\0');
        while (m_erro == 0 && falta > 0) {
            const ssize_t lido =
                ::pread(trecho.descritor, bloco.data(), std::min<std::uint64_t>(falta, bloco.size()), origem);
            if (lido < 0 && errno == EINTR) {
                continue;
            }
            if (lido <= 0) {
                m_erro = lido < 0 ? errno : EIO;
                return;
            }
            if (!gravaNoDescritor(m_descritor,
                                  std::string_view(bloco.data(), static_cast<std::size_t>(lido)))) {
                m_erro = errno != 0 ? errno : EIO;
                return;
            }
            origem += lido;
            falta -= static_cast<std::uint64_t>(lido);
        }
    }
}

void ArquivoZip::cabecalhoLocal(const Entrada& e) {
    // The local header carries no offset, so only the two sizes decide zip64 here. With the
    // default limit, a size of exactly 0xFFFFFFFF also takes zip64, because that value is the
    // marker for "see the zip64 field".
    const bool zip64 = e.comprimido >= m_limite32 || e.original >= m_limite32;
    std::string h;
    poe32(h, 0x04034b50);
    poe16(h, zip64 ? kVersaoZip64 : kVersao);
    poe16(h, 0); // no flags: the sizes stand here, names are ASCII
    poe16(h, kDeflate);
    poe16(h, 0); // 00:00
    poe16(h, kData1980);
    poe32(h, e.crc);
    poe32(h, zip64 ? 0xFFFFFFFF : static_cast<std::uint32_t>(e.comprimido));
    poe32(h, zip64 ? 0xFFFFFFFF : static_cast<std::uint32_t>(e.original));
    poe16(h, static_cast<std::uint16_t>(e.nome.size()));
    // An extra field length of 20 is 4 bytes of id and size plus two 8-byte sizes.
    poe16(h, zip64 ? 20 : 0);
    h += e.nome;
    if (zip64) {
        poe16(h, 0x0001);
        poe16(h, 16);
        poe64(h, e.original);
        poe64(h, e.comprimido);
    }
    grava(h);
}

void ArquivoZip::acrescenta(std::string_view nome, std::string_view conteudo) {
    std::string comprimido;
    Deflate deflate;
    // A deflate failure is recorded as EIO, but the entry is still written so that offsets stay
    // consistent; `conclui` reports the error.
    if (!deflate.comprime(conteudo, Deflate::Fim::Termina, comprimido) && m_erro == 0) {
        m_erro = EIO;
    }
    acrescentaComprimida(nome, crc32(0, conteudo), conteudo.size(), comprimido, TrechoArquivo{}, {});
}

void ArquivoZip::acrescentaComprimida(std::string_view nome, std::uint32_t crc, std::uint64_t original,
                                      std::string_view antes, const TrechoArquivo& meio,
                                      std::string_view depois) {
    // The compressed size is the sum of the three parts. The offset is the position before the
    // local header is written.
    Entrada e{std::string(nome), crc, antes.size() + meio.tamanho + depois.size(), original, m_posicao};
    cabecalhoLocal(e);
    grava(antes);
    if (meio.tamanho > 0) {
        copia(meio);
    }
    grava(depois);
    m_entradas.push_back(std::move(e));
}

int ArquivoZip::conclui() {
    const std::uint64_t inicioDiretorio = m_posicao;
    std::string d;
    for (const Entrada& e : m_entradas) {
        // What does not fit 32 bits goes in the zip64 field, in this order.
        std::string extra;
        if (e.original >= m_limite32) {
            poe64(extra, e.original);
        }
        if (e.comprimido >= m_limite32) {
            poe64(extra, e.comprimido);
        }
        if (e.posicao >= m_limite32) {
            poe64(extra, e.posicao);
        }
        const bool zip64 = !extra.empty();
        const bool zip64Local = e.comprimido >= m_limite32 || e.original >= m_limite32;
        poe32(d, 0x02014b50);
        poe16(d, zip64 ? kVersaoZip64 : kVersao); // made by: MS-DOS attributes
        poe16(d, zip64Local ? kVersaoZip64 : kVersao);
        poe16(d, 0);
        poe16(d, kDeflate);
        poe16(d, 0);
        poe16(d, kData1980);
        poe32(d, e.crc);
        poe32(d, e.comprimido >= m_limite32 ? 0xFFFFFFFF : static_cast<std::uint32_t>(e.comprimido));
        poe32(d, e.original >= m_limite32 ? 0xFFFFFFFF : static_cast<std::uint32_t>(e.original));
        poe16(d, static_cast<std::uint16_t>(e.nome.size()));
        // The 4 added bytes are the extra field's own id and size.
        poe16(d, zip64 ? static_cast<std::uint16_t>(extra.size() + 4) : 0);
        poe16(d, 0); // no comment
        poe16(d, 0); // disk 0
        poe16(d, 0); // internal attributes
        poe32(d, 0); // external attributes
        poe32(d, e.posicao >= m_limite32 ? 0xFFFFFFFF : static_cast<std::uint32_t>(e.posicao));
        d += e.nome;
        if (zip64) {
            poe16(d, 0x0001);
            poe16(d, static_cast<std::uint16_t>(extra.size()));
            d += extra;
        }
    }
    const std::uint64_t tamanhoDiretorio = d.size();
    const std::uint64_t entradas = m_entradas.size();
    // The end record holds only 16-bit counts and 32-bit sizes, so if any value overflows, a zip64
    // end record and its locator go before it.
    const bool zip64 = inicioDiretorio >= m_limite32 || tamanhoDiretorio >= m_limite32 || entradas >= 0xFFFF;
    if (zip64) {
        // The zip64 end record begins right after the central directory, and the locator points
        // there.
        const std::uint64_t fimZip64 = inicioDiretorio + tamanhoDiretorio;
        poe32(d, 0x06064b50);
        // 44 is the size of the rest of this record, leaving out its signature and this 8-byte
        // field.
        poe64(d, 44);
        poe16(d, kVersaoZip64);
        poe16(d, kVersaoZip64);
        poe32(d, 0);
        poe32(d, 0);
        poe64(d, entradas);
        poe64(d, entradas);
        poe64(d, tamanhoDiretorio);
        poe64(d, inicioDiretorio);
        poe32(d, 0x07064b50);
        poe32(d, 0);
        poe64(d, fimZip64);
        poe32(d, 1);
    }
    poe32(d, 0x06054b50);
    poe16(d, 0);
    poe16(d, 0);
    poe16(d, zip64 ? 0xFFFF : static_cast<std::uint16_t>(entradas));
    poe16(d, zip64 ? 0xFFFF : static_cast<std::uint16_t>(entradas));
    poe32(d, zip64 ? 0xFFFFFFFF : static_cast<std::uint32_t>(tamanhoDiretorio));
    poe32(d, zip64 ? 0xFFFFFFFF : static_cast<std::uint32_t>(inicioDiretorio));
    poe16(d, 0); // no comment
    grava(d);
    // Flushing before returning lets an error from the last writes reach the returned value.
    esvazia();
    return m_erro;
}

} // namespace veldra
