/*
 * Builds the outputs a report writes through: text, CSV, an HTML page and an XLSX workbook. Each
 * goes either to a named file or to a CorpoRelatorio the caller holds. A factory checks the name,
 * opens a work or body file and wraps a formatter around it. inicia, tabela, linha and itens are
 * passed to that formatter, and conclui finishes the formatter and then commits the result: by
 * completing a file replacement, by building the page from the body file, or by copying the
 * workbook into the caller's body. conclui must come after the last row. Destructors delete the
 * body file of a page and the work file of an unfinished workbook.
 */
#include "reports/saidas_arquivo.h"

#include "common/texto.h"
#include "data/arquivos.h"
#include "data/descritor.h"
#include "reports/corpo.h"
#include "reports/formato_csv.h"
#include "reports/formato_texto.h"
#include "reports/formato_xlsx.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace veldra {

namespace {

namespace fs = std::filesystem;

// 1 << 20 = 1,048,576 bytes. It is the size handed to CorpoRelatorio for file bodies and the read
// block size in copiaParaExterno.
constexpr std::size_t kBlocoGravacao = std::size_t{1} << 20;

// A file name with a control character (a tab, a line break, a NUL) is refused: the system
// would take most of them, and the user would not find the file.
bool nomeRecusado(const fs::path& destino) {
    // Used by both file-backed paths before any file is created, so a refused name leaves nothing
    // on disk.
    return caminhoComNul(destino) || posicaoControle(destino.string()) != std::string::npos;
}

// Lines written to a file through a replacement of it.
class CorpoEmSubstituicao final : public CorpoRelatorio {
public:
    explicit CorpoEmSubstituicao(SubstituicaoArquivo substituicao)
        : CorpoRelatorio(kBlocoGravacao), m_substituicao(std::move(substituicao)) {}

    // The body's own conclui runs first, so whatever it still holds reaches the replacement
    // through grava before the replacement completes. If that first step fails, the function
    // returns without completing the replacement.
    Resultado<void> finaliza() {
        if (auto r = conclui(); !r) {
            return r;
        }
        return m_substituicao.conclui();
    }

protected:
    // Every byte the body emits goes to the replacement's work file.
    Resultado<void> grava(std::string_view bytes) override { return m_substituicao.grava(bytes); }

private:
    SubstituicaoArquivo m_substituicao;
};

// Where the lines of an output go: a file, or a body the caller holds (the standard output).
class DestinoLinhas final {
public:
    // A refused name is reported as EINVAL against the destination. The replacement writes to a
    // work file beside the destination and passes antesDeRenomear on.
    static Resultado<DestinoLinhas> abre(const fs::path& destino, AntesDeRenomear antesDeRenomear) {
        if (nomeRecusado(destino)) {
            return Erro::doSistema(Erro::Tipo::Gravar, destino, EINVAL);
        }
        auto substituicao =
            SubstituicaoArquivo::inicia(destino, trabalhoAoLado(destino), std::move(antesDeRenomear));
        if (!substituicao) {
            return substituicao.erro();
        }
        DestinoLinhas d;
        d.m_arquivo = std::make_unique<CorpoEmSubstituicao>(std::move(*substituicao));
        // m_corpo points at the heap object owned by m_arquivo. Moving the DestinoLinhas moves
        // only the unique_ptr, so the pointer stays valid.
        d.m_corpo = d.m_arquivo.get();
        return d;
    }
    // The caller's body is not owned here and must outlive the destination.
    explicit DestinoLinhas(CorpoRelatorio& externo) : m_corpo(&externo) {}

    CorpoRelatorio& corpo() { return *m_corpo; }
    // A file destination completes its replacement; a caller's body only gets its own conclui.
    Resultado<void> conclui() { return m_arquivo ? m_arquivo->finaliza() : m_corpo->conclui(); }

private:
    // Private, so a file destination can only come from abre.
    DestinoLinhas() = default;
    std::unique_ptr<CorpoEmSubstituicao> m_arquivo;
    CorpoRelatorio* m_corpo = nullptr;
};

// An output formatted by F into a destination of lines.
template <class F>
class SaidaEmLinhas final : public SaidaEmArquivo {
public:
    // m_destino is declared before m_formato, so it is initialised first and the formatter is
    // built on the already moved destination's body. Swapping the two declarations would make
    // corpo() read an unset destination.
    explicit SaidaEmLinhas(DestinoLinhas destino)
        : m_destino(std::move(destino)), m_formato(m_destino.corpo()) {}

    void inicia(const InfoRelatorio& info) override { m_formato.inicia(info); }
    void tabela(const TabelaRelatorio& tabela) override { m_formato.tabela(tabela); }
    void linha(std::span<const Valor> valores) override { m_formato.linha(valores); }
    void itens(std::span<const ItemRelatorio> itens) override { m_formato.itens(itens); }
    SaidaPorPartes* porPartes() override { return m_formato.porPartes(); }
    // Only the destination is concluded; the formatter gets no finishing call here.
    Resultado<void> conclui() override { return m_destino.conclui(); }

private:
    DestinoLinhas m_destino;
    F m_formato;
};

template <class F>
Resultado<std::unique_ptr<SaidaEmArquivo>> criaEmLinhas(const fs::path& destino,
                                                        AntesDeRenomear antesDeRenomear) {
    auto d = DestinoLinhas::abre(destino, std::move(antesDeRenomear));
    if (!d) {
        return d.erro();
    }
    return std::unique_ptr<SaidaEmArquivo>(std::make_unique<SaidaEmLinhas<F>>(std::move(*d)));
}

// The body to its file; the page built from it when the report is complete.
class SaidaPagina final : public SaidaEmArquivo {
public:
    // m_corpo is declared before m_texto, so the formatter is built on a body that already exists.
    SaidaPagina(std::unique_ptr<CorpoEmDescritor> corpo, ArquivosRelatorio arquivos, VariantePagina variante,
                AntesDeRenomear antesDeRenomear)
        : m_corpo(std::move(corpo)), m_texto(*m_corpo), m_arquivos(std::move(arquivos)), m_variante(variante),
          m_antesDeRenomear(std::move(antesDeRenomear)) {}
    // The body is released first, so its file is closed before it is deleted. The result of
    // apagaArquivo is ignored.
    ~SaidaPagina() override {
        m_corpo.reset();
        // After a whole page escrevePagina has deleted it; after anything else it goes here.
        (void)apagaArquivo(m_arquivos.corpo);
    }
    SaidaPagina(const SaidaPagina&) = delete;
    SaidaPagina& operator=(const SaidaPagina&) = delete;

    // The title and time are kept for escrevePagina, which runs only at conclui.
    void inicia(const InfoRelatorio& info) override {
        m_titulo = info.titulo;
        m_agora = info.agora;
        m_texto.inicia(info);
    }
    void tabela(const TabelaRelatorio& tabela) override { m_texto.tabela(tabela); }
    void linha(std::span<const Valor> valores) override { m_texto.linha(valores); }
    void itens(std::span<const ItemRelatorio> itens) override { m_texto.itens(itens); }
    SaidaPorPartes* porPartes() override { return m_texto.porPartes(); }

    // The body file is closed whether or not its conclui succeeded. The page is built only from a
    // body that completed.
    Resultado<void> conclui() override {
        const auto corpo = m_corpo->conclui();
        m_corpo.reset(); // closes the body file
        if (!corpo) {
            return corpo;
        }
        return escrevePagina(m_arquivos.corpo, m_arquivos.pagina, m_titulo, m_agora, m_variante,
                             m_antesDeRenomear);
    }

private:
    std::unique_ptr<CorpoEmDescritor> m_corpo;
    FormatoTexto m_texto;
    ArquivosRelatorio m_arquivos;
    VariantePagina m_variante;
    AntesDeRenomear m_antesDeRenomear;
    std::string m_titulo;
    Agora m_agora;
};

// The workbook in a work file, renamed over its file, or copied into a body the caller holds.
class SaidaXlsx final : public SaidaEmArquivo {
public:
    SaidaXlsx(std::unique_ptr<FormatoXlsx> xlsx, fs::path destino, fs::path trabalho,
              AntesDeRenomear antesDeRenomear, CorpoRelatorio* externo)
        : m_xlsx(std::move(xlsx)), m_destino(std::move(destino)), m_trabalho(std::move(trabalho)),
          m_antesDeRenomear(std::move(antesDeRenomear)), m_externo(externo) {}
    // The workbook is released before any unlink so its file is closed first. On the caller's-body
    // path m_concluida is never set, so this always removes the temporary work file.
    ~SaidaXlsx() override {
        m_xlsx.reset();
        if (!m_concluida) {
            ::unlink(m_trabalho.c_str());
        }
    }
    SaidaXlsx(const SaidaXlsx&) = delete;
    SaidaXlsx& operator=(const SaidaXlsx&) = delete;

    void inicia(const InfoRelatorio& info) override { m_xlsx->inicia(info); }
    void tabela(const TabelaRelatorio& tabela) override { m_xlsx->tabela(tabela); }
    void linha(std::span<const Valor> valores) override { m_xlsx->linha(valores); }
    void itens(std::span<const ItemRelatorio> itens) override { m_xlsx->itens(itens); }

    // A workbook failure is reported against the destination path the user chose, carrying the
    // system code.
    Resultado<void> conclui() override {
        if (auto r = m_xlsx->conclui(); !r) {
            return Erro::doSistema(Erro::Tipo::Gravar, m_destino, r.erro().codigoSistema);
        }
        if (m_externo != nullptr) {
            return copiaParaExterno();
        }
        // Set before concluiSubstituicao, so from here on the destructor leaves the work file
        // alone.
        m_concluida = true;
        return concluiSubstituicao(m_destino, m_trabalho, m_antesDeRenomear);
    }

private:
    // Reads the finished workbook back in 1 MiB blocks and passes the raw bytes to the caller's
    // body. EINTR retries the read, a read of 0 ends the copy, and errno is taken before close so
    // close cannot change it.
    Resultado<void> copiaParaExterno() {
        const int fd = abreCaminho(m_trabalho, O_RDONLY | O_CLOEXEC, 0);
        if (fd < 0) {
            return Erro::doSistema(Erro::Tipo::Ler, m_trabalho, errno);
        }
        std::string bloco(kBlocoGravacao, '\0');
        int codigo = 0;
        for (;;) {
            const ssize_t n = ::read(fd, bloco.data(), bloco.size());
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n <= 0) {
                codigo = n < 0 ? errno : 0;
                break;
            }
            m_externo->brutos(std::string_view(bloco.data(), static_cast<std::size_t>(n)));
        }
        ::close(fd);
        if (codigo != 0) {
            return Erro::doSistema(Erro::Tipo::Ler, m_trabalho, codigo);
        }
        // Reached only after a full copy; the caller's body then gets its conclui.
        return m_externo->conclui();
    }

    std::unique_ptr<FormatoXlsx> m_xlsx;
    fs::path m_destino;
    fs::path m_trabalho;
    AntesDeRenomear m_antesDeRenomear;
    CorpoRelatorio* m_externo;
    bool m_concluida = false;
};

// A work file for a workbook bound to the standard output, in the temporary folder.
Resultado<fs::path> trabalhoTemporario() {
    // TMPDIR is used when it is set and not empty; otherwise /tmp.
    const char* pasta = std::getenv("TMPDIR");
    std::string modelo = (pasta != nullptr && *pasta != '\0' ? std::string(pasta) : std::string("/tmp")) +
                         "/veldra9-XXXXXX.xlsx";
    // The suffix length 5 keeps ".xlsx" after the six replaced characters, giving for example
    // /tmp/veldra9-Ab12Cd.xlsx. The descriptor is closed because FormatoXlsx::cria reopens the
    // file by path.
    const int fd = ::mkstemps(modelo.data(), 5);
    if (fd < 0) {
        return Erro::doSistema(Erro::Tipo::Gravar, modelo, errno);
    }
    ::close(fd);
    return fs::path(modelo);
}

} // namespace

// The body file relatorio.tmp and the page Relatorio.html both sit in the program folder.
ArquivosRelatorio ArquivosRelatorio::daPasta(const std::filesystem::path& pastaPrograma) {
    return {localizaArquivo(pastaPrograma, "relatorio.tmp"),
            localizaArquivo(pastaPrograma, "Relatorio.html")};
}

Resultado<std::unique_ptr<SaidaEmArquivo>> criaSaidaTexto(const std::filesystem::path& destino,
                                                          AntesDeRenomear antesDeRenomear) {
    return criaEmLinhas<FormatoTexto>(destino, std::move(antesDeRenomear));
}

Resultado<std::unique_ptr<SaidaEmArquivo>> criaSaidaCsv(const std::filesystem::path& destino,
                                                        AntesDeRenomear antesDeRenomear) {
    return criaEmLinhas<FormatoCsv>(destino, std::move(antesDeRenomear));
}

// The body file is created at once; a failure returns before any output object exists.
Resultado<std::unique_ptr<SaidaEmArquivo>>
criaSaidaPagina(const ArquivosRelatorio& arquivos, VariantePagina variante, AntesDeRenomear antesDeRenomear) {
    auto corpo = CorpoEmDescritor::criaArquivo(arquivos.corpo);
    if (!corpo) {
        return corpo.erro();
    }
    return std::unique_ptr<SaidaEmArquivo>(
        std::make_unique<SaidaPagina>(std::move(*corpo), arquivos, variante, std::move(antesDeRenomear)));
}

Resultado<std::unique_ptr<SaidaEmArquivo>> criaSaidaXlsx(const std::filesystem::path& destino,
                                                         AntesDeRenomear antesDeRenomear,
                                                         std::uint32_t linhasPorPlanilha) {
    if (nomeRecusado(destino)) {
        return Erro::doSistema(Erro::Tipo::Gravar, destino, EINVAL);
    }
    // The workbook is written to the work file and reaches the destination only through
    // concluiSubstituicao.
    const fs::path trabalho = trabalhoAoLado(destino);
    auto xlsx = FormatoXlsx::cria(trabalho, linhasPorPlanilha);
    if (!xlsx) {
        // The user knows the file, not its work file.
        return Erro::doSistema(Erro::Tipo::Gravar, destino, xlsx.erro().codigoSistema);
    }
    return std::unique_ptr<SaidaEmArquivo>(std::make_unique<SaidaXlsx>(std::move(*xlsx), destino, trabalho,
                                                                       std::move(antesDeRenomear), nullptr));
}

// No file is involved; the caller's body must outlive the returned output.
std::unique_ptr<SaidaEmArquivo> saidaTextoEm(CorpoRelatorio& corpo) {
    return std::make_unique<SaidaEmLinhas<FormatoTexto>>(DestinoLinhas(corpo));
}

std::unique_ptr<SaidaEmArquivo> saidaCsvEm(CorpoRelatorio& corpo) {
    return std::make_unique<SaidaEmLinhas<FormatoCsv>>(DestinoLinhas(corpo));
}

Resultado<std::unique_ptr<SaidaEmArquivo>> saidaXlsxEm(CorpoRelatorio& corpo) {
    auto trabalho = trabalhoTemporario();
    if (!trabalho) {
        return trabalho.erro();
    }
    auto xlsx = FormatoXlsx::cria(*trabalho);
    if (!xlsx) {
        ::unlink(trabalho->c_str());
        return xlsx.erro();
    }
    // Destination and work file are the same temporary path. With a caller's body, conclui copies
    // the workbook instead of renaming it, and the destructor deletes the temporary file.
    return std::unique_ptr<SaidaEmArquivo>(
        std::make_unique<SaidaXlsx>(std::move(*xlsx), *trabalho, *trabalho, AntesDeRenomear{}, &corpo));
}

} // namespace veldra
