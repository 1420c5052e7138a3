/*
 * Runs the data commands over a report. Each command copies the report it is given and refreshes
 * the copy through confereDados. It then rebuilds the copy's content on a worker thread through
 * executaEmSegundoPlano. While a command runs, an Ocupado guard holds m_ocupado, so a second
 * command returns at once. mostraTabela hands the built DadosRelatorio to a table window made on
 * first use; salva asks for a destination, creates the matching file output and writes the report
 * into it. The windows find their report through relatorioAtivo and relatorioDaPagina, and
 * registra replaces m_ultimo and emits ultimoMudou.
 */
#include "gui/comandos_dados.h"

#include "common/cp1252.h"
#include "common/data.h"
#include "desktop/tabela_dados.h"
#include "gui/janela_pagina.h"
#include "gui/janela_tabela.h"
#include "gui/saida_pdf.h"
#include "gui/trabalho_segundo_plano.h"
#include "platform/plataforma.h"
#include "reports/escreve_relatorio.h"
#include "reports/monta_relatorio.h"

#include <QApplication>
#include <atomic>

namespace veldra {

using namespace Qt::StringLiterals;

namespace {

constexpr std::string_view kDadosAlterados =
    "Os arquivos de dados foram alterados depois que este relatório foi gerado.\r"
    "Os dados serão lidos de novo, como estão agora."_w;

// The data snapshot is not compared, only type, the "now" date and time, title and page.
// confereDados calls this before it changes agora, so a copy of the last report still matches
// m_ultimo at that point.
bool mesmoRelatorio(const RelatorioFeito& a, const RelatorioFeito& b) {
    return a.pedido.tipo == b.pedido.tipo && a.agora.data == b.agora.data && a.agora.hora == b.agora.hora &&
           a.titulo == b.titulo && a.pagina == b.pagina;
}

// Pdf has no return in the switch, so it reaches the PDF label after it.
QString rotuloGravacao(FormatoDados formato) {
    switch (formato) {
    case FormatoDados::Planilha:
        return u"Gravando a planilha…"_s;
    case FormatoDados::Csv:
        return u"Gravando o CSV…"_s;
    case FormatoDados::Pdf:
        break;
    }
    return u"Gravando o PDF…"_s;
}

// Spreadsheet and CSV outputs come straight from their factories. The PDF output also gets
// pointers to the progress and to `paginas`, the page fraction that salva's progress bar reads. A
// failed PDF creation passes its error up unchanged.
Resultado<std::unique_ptr<SaidaEmArquivo>> criaSaida(FormatoDados formato,
                                                     const std::filesystem::path& destino,
                                                     const AntesDeRenomear& antesDeRenomear,
                                                     Andamento& andamento, std::atomic<double>& paginas) {
    switch (formato) {
    case FormatoDados::Planilha:
        return criaSaidaXlsx(destino, antesDeRenomear);
    case FormatoDados::Csv:
        return criaSaidaCsv(destino, antesDeRenomear);
    case FormatoDados::Pdf:
        break;
    }
    auto pdf = SaidaPdf::cria(destino, antesDeRenomear, &andamento, &paginas);
    if (!pdf) {
        return pdf.erro();
    }
    // The SaidaPdf pointer is converted to the base type, so every branch returns the same
    // Resultado.
    return std::unique_ptr<SaidaEmArquivo>(std::move(*pdf));
}

// While it lives, a second command does nothing.
class Ocupado final {
public:
    // The flag is set on construction and cleared on destruction, so every return of a command,
    // early ones included, releases it.
    explicit Ocupado(bool& ocupado) : m_ocupado(ocupado) { m_ocupado = true; }
    ~Ocupado() { m_ocupado = false; }
    Ocupado(const Ocupado&) = delete;
    Ocupado& operator=(const Ocupado&) = delete;

private:
    bool& m_ocupado;
};

} // namespace

ComandosDados::ComandosDados(Plataforma& plataforma, const TabelaParametros& tabela, QWidget& principal,
                             JanelaPagina& pagina)
    : m_plataforma(plataforma), m_tabela(tabela), m_principal(principal), m_pagina(pagina) {}

ComandosDados::~ComandosDados() = default;

// Listeners connected to ultimoMudou learn of each new last report.
void ComandosDados::registra(RelatorioFeito feito) {
    m_ultimo = std::move(feito);
    Q_EMIT ultimoMudou();
}

std::optional<RelatorioFeito> ComandosDados::relatorioAtivo() const {
    const QWidget* ativa = QApplication::activeWindow();
    // The null check keeps a missing active window from matching a table window not yet created,
    // when both are null. With the table window active but holding no report, the page test fails
    // too, because the page window is not active, and m_ultimo is returned.
    if (ativa != nullptr && ativa == m_janelaTabela && m_janelaTabela->relatorio()) {
        return m_janelaTabela->relatorio();
    }
    if (ativa == &m_pagina && m_pagina.relatorio()) {
        return m_pagina.relatorio();
    }
    return m_ultimo;
}

std::optional<RelatorioFeito> ComandosDados::relatorioDaPagina(const std::filesystem::path& pagina) const {
    // Only the last report is checked; any other page gives nothing.
    if (m_ultimo && m_ultimo->pagina == pagina) {
        return m_ultimo;
    }
    return std::nullopt;
}

QWidget* ComandosDados::janelaAtiva() const {
    QWidget* ativa = QApplication::activeWindow();
    // With no active window the main window is used, so the progress dialog always has a parent.
    return ativa != nullptr ? ativa : &m_principal;
}

// A data file changed since the report was shown: the user is told, and the report is read
// again under a new "now". The last report becomes this one, so that the next command is not
// told again. False when nothing changed.
bool ComandosDados::confereDados(RelatorioFeito& relatorio) {
    // The snapshot is taken again from the request and the current parameters; an equal one means
    // no file changed.
    RetratoDados atual = retratoDados(relatorio.pedido, m_tabela);
    if (atual == relatorio.retrato) {
        return false;
    }
    m_plataforma.mensagem(kDadosAlterados);
    // This must be decided before agora changes, since mesmoRelatorio compares the time.
    const bool ultimo = m_ultimo && mesmoRelatorio(*m_ultimo, relatorio);
    relatorio.agora = {formataData(m_plataforma.hoje()), m_plataforma.horaAtual()};
    relatorio.retrato = std::move(atual);
    if (ultimo) {
        m_ultimo = relatorio;
    }
    return true;
}

void ComandosDados::mostraTabela(const RelatorioFeito& relatorio) {
    if (m_ocupado) {
        return;
    }
    const Ocupado ocupado(m_ocupado);
    // A copy, so confereDados can refresh it without touching the caller's report.
    RelatorioFeito r = relatorio;
    confereDados(r);
    // The worker reads its own copy: the windows may rewrite the parameters meanwhile.
    const TabelaParametros tabela = m_tabela;
    // Kept on the heap so it can be moved into the table window at the end.
    auto dados = std::make_unique<DadosRelatorio>();
    Andamento andamento;
    DesfechoRelatorio desfecho;
    executaEmSegundoPlano(
        janelaAtiva(), u"Montando a tabela…"_s, andamento, [&andamento] { return andamento.fracao(); },
        [&] {
            desfecho = montaRelatorio(r.pedido, tabela, r.agora, *dados, &andamento);
            if (desfecho.completo) {
                // Only a complete build is concluded; an incomplete one is dropped below with its
                // messages.
                dados->conclui();
            }
        });
    if (andamento.cancelado()) {
        return;
    }
    if (!desfecho.completo) {
        for (const auto& mensagem : desfecho.mensagens) {
            m_plataforma.mensagem(mensagem);
        }
        return;
    }
    // A complete report with zero rows gets a message instead of an empty table window.
    if (dados->quantas() == 0) {
        m_plataforma.mensagem("Este relatório não tem linhas para mostrar em tabela."_w);
        return;
    }
    if (m_janelaTabela == nullptr) {
        // Made once, with the main window as parent, and reused for every later table.
        m_janelaTabela = new JanelaTabela(*this, &m_principal);
    }
    m_janelaTabela->mostra(std::move(dados), std::move(r));
}

void ComandosDados::salva(const RelatorioFeito& relatorio, FormatoDados formato) {
    if (m_ocupado) {
        return;
    }
    const Ocupado ocupado(m_ocupado);
    // The folder last chosen in this run, else the documents folder. The suggested name depends on
    // the request, its "now", the format and whether the mode is Folha.
    const std::filesystem::path pasta =
        m_pastaGravacao.empty() ? m_plataforma.pastaDocumentos() : m_pastaGravacao;
    const bool folha = modoConvenio(m_tabela) == ModoConvenio::Folha;
    const auto destino = m_plataforma.escolheArquivoParaGravar(
        tituloGravacao(formato), filtroGravacao(formato),
        pasta / nomeSugerido(relatorio.pedido, relatorio.agora, folha, formato));
    if (!destino) {
        return;
    }
    // The folder is remembered as soon as a file is chosen, even if the write later fails or is
    // cancelled.
    m_pastaGravacao = destino->parent_path();
    RelatorioFeito r = relatorio;
    // The data check runs after the dialog, so it sees the files as they are when writing starts.
    confereDados(r);
    const TabelaParametros tabela = m_tabela;
    const AntesDeRenomear antesDeRenomear = m_plataforma.antesDeRenomear();
    Andamento andamento;
    std::atomic<double> paginas{0};
    DesfechoRelatorio desfecho;
    // The body is quick beside the pages of a PDF: a fifth of its bar.
    const auto fracao = [&andamento, &paginas, formato] {
        // For example, body done (1.0) and half the pages (0.5): 0.2 + 0.4 = 0.6.
        return formato != FormatoDados::Pdf ? andamento.fracao()
                                            : andamento.fracao() * 0.2 + paginas.load() * 0.8;
    };
    executaEmSegundoPlano(janelaAtiva(), rotuloGravacao(formato), andamento, fracao, [&] {
        auto saida = criaSaida(formato, *destino, antesDeRenomear, andamento, paginas);
        // A file that cannot be created becomes an interrupted outcome carrying the error's
        // message, shown below.
        if (!saida) {
            desfecho = DesfechoRelatorio::interrompido(saida.erro().mensagem());
            return;
        }
        // escreveSaidas takes a list of outputs; here it holds one.
        SaidaEmArquivo* const saidas[] = {saida->get()};
        desfecho = escreveSaidas(r.pedido, tabela, r.agora, saidas, &andamento);
    });
    // Nothing is shown on cancel or success; only an unfinished, uncancelled write reports its
    // messages.
    if (andamento.cancelado() || desfecho.completo) {
        return;
    }
    for (const auto& mensagem : desfecho.mensagens) {
        m_plataforma.mensagem(mensagem);
    }
}

} // namespace veldra
