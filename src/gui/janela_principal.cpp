/*
 * Builds the main window's widgets, runs the steps that refresh it each time it is activated, and
 * handles closing and the questions link. The constructor creates the labels, the summary and both
 * menus, then watches the application's focus so that returning from the client statement window
 * runs executaAtivacao again. A non-spontaneous show queues the same activation, which refreshes
 * the summary, title and menus and stops early when checking for clients or adjusting the
 * agreement name does not pass. liga must be called before the statement window can be opened,
 * since the focus watcher and abreExtrato rely on it.
 */
#include "gui/janela_principal.h"

#include "data/arquivos.h"
#include "data/log_acesso.h"
#include "data/registros.h"
#include "desktop/regras_janela_principal.h"
#include "gui/janela_extrato_cliente.h"
#include "gui/painel_resumo.h"
#include "platform/fontes.h"
#include "platform/plataforma.h"
#include "platform/rotulos.h"
#include "platform/tela.h"
#include "platform/texto_qt.h"

#include <QAction>
#include <QCloseEvent>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

namespace veldra {

using namespace Qt::StringLiterals;

JanelaPrincipal::JanelaPrincipal(Plataforma& plataforma, TabelaParametros& tabela,
                                 std::filesystem::path pastaPrograma)
    : m_plataforma(plataforma), m_tabela(tabela), m_pastaPrograma(std::move(pastaPrograma)) {
    setObjectName("TForm1");
    setFont(fonteVerdana(13));
    resize(1153, 612);
    criaComponentes();
    criaMenu();
    centralizaNaTela(*this);
    // The size and centred place set just before become the normal geometry the window returns to
    // when it is un-maximized.
    setWindowState(Qt::WindowMaximized);
    // Coming back from the client statement runs the activation again. The focus may pass
    // through other windows on the way (the access screen below, none at all), so what counts
    // is that the statement had it since the window was last active.
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* janela) {
        // A null window means the application itself lost the focus; a null statement means liga
        // has not been called yet.
        if (janela == nullptr || m_extrato == nullptr) {
            return;
        }
        // Example: statement focused sets the flag; focus then passes through the access screen
        // and reaches this window, so the flag is cleared and activation runs once. Reactivating
        // this window without visiting the statement runs nothing.
        if (janela == m_extrato->windowHandle()) {
            m_extratoTeveFoco = true;
        } else if (janela == windowHandle() && m_extratoTeveFoco) {
            m_extratoTeveFoco = false;
            executaAtivacao();
        }
    });
}

void JanelaPrincipal::criaComponentes() {
    auto* area = new QWidget(this);
    defineCores(*area, Qt::white, Qt::blue);
    setCentralWidget(area);

    m_tipoConvenio = criaRotulo(*area, "Label4", u"Convênio de débito automático"_s, 8, 16,
                                fonteCourierNew(19), Qt::darkBlue);
    // Left empty here; each activation fills it with the agreement name.
    m_nomeConvenio = criaRotulo(*area, "Label3", {}, 8, 48, fonteCourierNew(21, true), Qt::darkBlue);
    // Placeholder text, replaced only when a newer version is reported available.
    m_avisoVersao = criaRotulo(*area, "Label5", u"."_s, 16, 128);
    m_linkPerguntas =
        criaRotulo(*area, "Label6",
                   u"Clique Aqui para ver as dúvidas que outros usuários tiveram neste programa"_s, 480, 24);
    m_linkPerguntas->setCursor(Qt::PointingHandCursor);
    // Lets eventFilter turn a click on this label into opening the questions page.
    m_linkPerguntas->installEventFilter(this);

    // The summary fills what lies below the heading and the notes above.
    m_resumo = new PainelResumo(area);
    m_resumo->setObjectName("PainelResumo");
    auto* caixa = new QVBoxLayout(area);
    // The 160-pixel top margin keeps the summary below the labels, which sit at fixed positions
    // rather than in the layout.
    caixa->setContentsMargins(8, 160, 8, 8);
    caixa->addWidget(m_resumo);
    // A summary line's request goes to relatorioDoResumo, which ignores it while the reports menu
    // is off.
    connect(m_resumo, &PainelResumo::relatorioPedido, this, &JanelaPrincipal::relatorioDoResumo);
}

void JanelaPrincipal::liga(JanelaExtratoCliente& extrato, DialogoData& dialogoData,
                           DialogoPeriodo& dialogoPeriodo) {
    m_extrato = &extrato;
    m_dialogoData = &dialogoData;
    m_dialogoPeriodo = &dialogoPeriodo;
}

void JanelaPrincipal::showEvent(QShowEvent* evento) {
    QMainWindow::showEvent(evento);
    // Spontaneous shows come from the window system, such as restoring from minimized; only a show
    // requested by the program triggers activation.
    if (evento->spontaneous()) {
        return;
    }
    // Each opening from the access screen activates the window; the steps run once it is on
    // view, so that their messages appear over it.
    activateWindow();
    // A zero-delay timer runs the activation after control returns to the event loop, once the
    // window is actually on view.
    QTimer::singleShot(0, this, &JanelaPrincipal::executaAtivacao);
}

void JanelaPrincipal::executaAtivacao() {
    m_resumo->atualiza(m_tabela, m_plataforma.hoje());
    // Once the file is found missing, m_removidosDisponivel stays false, so later calls to
    // habilitaMenu keep that item off.
    if (!existeArquivo(m_tabela.pastaDados(), kArquivoRemovidos)) {
        m_removidosDisponivel = false;
        m_itemRemovidos->setEnabled(false);
    }
    setWindowTitle(paraQt(tituloJanelaPrincipal()));
    if (novaVersaoDisponivel(m_plataforma.hoje())) {
        defineTexto(*m_avisoVersao, paraQt(avisoNovaVersao()));
    }
    // False means the client check itself did not pass; event date, agreement kind and name are
    // then left as they were.
    if (!atualizaMenu()) {
        return;
    }
    ocupaTela(*this);
    m_dataEvento = dataEventoInicial(m_dataEvento, m_plataforma.hoje(), m_plataforma.padraoDataCurta());
    m_modoConvenio = modoConvenio(m_tabela);
    defineTexto(*m_nomeConvenio, paraQt(nomeConvenioCentralizado(m_tabela)));
    if (m_modoConvenio == ModoConvenio::Folha) {
        defineTexto(*m_tipoConvenio, u"Convênio de Folha de pagamento"_s);
        m_itemClientes->setText(u"Relatório de Funcionários"_s);
        m_itemCliente->setText(u"Relatório de lançamentos de um Funcionário"_s);
    }
    // The log is trimmed only after the agreement name adjustment has passed.
    if (!passou(m_plataforma, ajustaNomeConvenio(m_tabela, m_plataforma.antesDeRenomear()))) {
        return;
    }
    (void)passou(m_plataforma, aparaLogAcesso(m_tabela, m_plataforma.antesDeRenomear()));
}

// Reports need clients: without any the menu is off and a debit agreement is told how its
// clients get registered.
bool JanelaPrincipal::atualizaMenu() {
    // Enabling first clears an off state left by an earlier activation when clients now exist.
    habilitaMenu(true);
    const auto clientes = existemClientes(m_tabela);
    // On a failed check the menu is left on, as the line above set it.
    if (!passou(m_plataforma, clientes)) {
        return false;
    }
    if (*clientes) {
        return true;
    }
    habilitaMenu(false);
    if (const auto mensagem = mensagemPrimeiroAcesso(m_tabela)) {
        m_plataforma.mensagem(*mensagem);
    }
    return true;
}

void JanelaPrincipal::closeEvent(QCloseEvent* evento) {
    (void)passou(m_plataforma, apagaPaginaRelatorio(m_pastaPrograma));
    m_plataforma.esqueceAberturas();
    evento->accept();
}

bool JanelaPrincipal::eventFilter(QObject* objeto, QEvent* evento) {
    // Acting on release and returning true consumes the click; every other event continues to the
    // label.
    if (objeto == m_linkPerguntas && evento->type() == QEvent::MouseButtonRelease) {
        abrePerguntas();
        return true;
    }
    return false;
}

void JanelaPrincipal::abrePerguntas() {
    QFile recurso(u":/perguntas.html"_s);
    recurso.open(QIODevice::ReadOnly);
    const QByteArray conteudo = recurso.readAll();
    // The resource bytes are handed over as a view, valid while `conteudo` lives through this
    // call.
    const auto pagina = paginaPerguntas(m_pastaPrograma, std::string_view(conteudo.data(), conteudo.size()));
    if (passou(m_plataforma, pagina)) {
        m_plataforma.abrePagina(*pagina, "VELDRA 9 - Dúvidas frequentes"_w);
    }
}

} // namespace veldra
