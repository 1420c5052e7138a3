/*
 * Backs the fuzz targets with a scratch folder made once per process by mkdtemp and removed at
 * exit, plus byte-exact file I/O, input splitting, line splitting, escaped dumps for messages, and
 * an aborting failure report. The folder lives in a function-local static, so the first call to
 * pastaDoProcesso or esvaziaPasta creates it. centavosDeReferencia reads an amount independently,
 * to compare against another reader.
 */
#include "suporte_fuzz.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <limits>
#include <unistd.h>

namespace veldra::fuzz {

namespace {

// Owns one unique folder; it cannot be copied, so only one object ever removes it.
class PastaDoProcesso final {
public:
    PastaDoProcesso() {
        std::error_code erro;
        std::filesystem::path base = std::filesystem::temp_directory_path(erro);
        if (erro) {
            // When the system temp directory cannot be found, /tmp is used.
            base = "/tmp";
        }
        std::string modelo = (base / "veldra-fuzz-XXXXXX").string();
        // mkdtemp replaces the trailing XXXXXX in place, so it needs the string's writable buffer.
        // Without a folder no run can proceed, so failure aborts.
        if (::mkdtemp(modelo.data()) == nullptr) {
            std::perror("mkdtemp");
            std::abort();
        }
        m_caminho = modelo;
    }
    PastaDoProcesso(const PastaDoProcesso&) = delete;
    PastaDoProcesso& operator=(const PastaDoProcesso&) = delete;
    ~PastaDoProcesso() {
        std::error_code erro;
        // The error_code overload keeps the destructor from throwing during process exit.
        std::filesystem::remove_all(m_caminho, erro);
    }

    const std::filesystem::path& caminho() const { return m_caminho; }

private:
    std::filesystem::path m_caminho;
};

} // namespace

std::vector<std::string_view> partes(std::string_view entrada, std::size_t maximo) {
    std::vector<std::string_view> saida;
    // Stops after maximo-1 cuts so the final push holds the rest; "a\x1eb\x1ec" with maximo 2
    // gives "a" and "b\x1ec". A maximo of 0 or 1 yields the whole input as one part.
    while (saida.size() + 1 < maximo) {
        const std::size_t p = entrada.find(kSeparador);
        if (p == std::string_view::npos) {
            break;
        }
        saida.push_back(entrada.substr(0, p));
        entrada.remove_prefix(p + 1);
    }
    saida.push_back(entrada);
    return saida;
}

const std::filesystem::path& pastaDoProcesso() {
    // Built on the first call and destroyed at process exit, which deletes the folder.
    static const PastaDoProcesso pasta;
    return pasta.caminho();
}

void esvaziaPasta() {
    const std::filesystem::path& pasta = pastaDoProcesso();
    std::error_code erro;
    for (const auto& item : std::filesystem::directory_iterator(pasta, erro)) {
        std::error_code ignorado;
        // Owner permissions are restored first so remove_all can clear entries a run left
        // unreadable; errors are ignored.
        std::filesystem::permissions(item.path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignorado);
        std::filesystem::remove_all(item.path(), ignorado);
    }
}

void gravaArquivo(const std::filesystem::path& arquivo, std::string_view bytes) {
    std::ofstream f(arquivo, std::ios::binary | std::ios::trunc);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Checked after the write, so a failed open also reaches falha.
    if (!f) {
        falha(__FILE__, __LINE__, "gravaArquivo", arquivo.string());
    }
}

std::string leArquivo(const std::filesystem::path& arquivo) {
    std::ifstream f(arquivo, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

std::vector<std::string_view> linhasDe(std::string_view texto) {
    std::vector<std::string_view> linhas;
    while (!texto.empty()) {
        const std::size_t lf = texto.find('\n');
        std::string_view linha = texto.substr(0, lf);
        // Only one CR is dropped: "ab\r\r\n" yields "ab\r".
        if (!linha.empty() && linha.back() == '\r') {
            linha.remove_suffix(1);
        }
        linhas.push_back(linha);
        if (lf == std::string_view::npos) {
            break;
        }
        texto.remove_prefix(lf + 1);
    }
    return linhas;
}

std::string visivel(std::string_view bytes) {
    std::string s;
    constexpr std::size_t kMaximo = 600;
    for (std::size_t i = 0; i < bytes.size() && i < kMaximo; ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        if (c == '\\') {
            s += "\\\\";
        } else if (c >= 0x20 && c < 0x7F) {
            s.push_back(static_cast<char>(c));
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            s += hex;
        }
    }
    if (bytes.size() > kMaximo) {
        s += "... (" + std::to_string(bytes.size()) + " bytes)";
    }
    return s;
}

void falha(const char* arquivo, int linha, const char* regra, std::string_view detalhe) {
    const std::string texto(detalhe.substr(0, 4000));
    std::fprintf(stderr, "%s:%d: regra violada: %s\n  %s\n", arquivo, linha, regra, texto.c_str());
    std::fflush(stderr);
    std::abort();
}

std::int64_t centavosDeReferencia(std::string_view texto) {
    constexpr std::int64_t maximo = std::numeric_limits<std::int64_t>::max();
    std::int64_t valor = 0;
    for (const char c : texto) {
        if (c >= '0' && c <= '9') {
            const int d = c - '0';
            // Saturates before valor*10+d would overflow. Non-digits are skipped, so "1,50" gives
            // 150 and "12-" gives -12.
            valor = valor > (maximo - d) / 10 ? maximo : valor * 10 + d;
        }
    }
    const bool negativo = !texto.empty() && (texto.front() == '-' || texto.back() == '-');
    return negativo ? -valor : valor;
}

} // namespace veldra::fuzz
