#include "gui/janela_extrato_cliente.h"

#include "data/arquivos.h"
#include "data/registros.h"
#include "gui/desenhos.h"
#include "gui/execucao_relatorio.h"
#include "platform/atalhos.h"
#include "platform/campos.h"
#include "platform/fontes.h"
#include "platform/lista_suspensa.h"
#include "platform/plataforma.h"
#include "platform/rotulos.h"
#include "platform/tela.h"
#include "platform/texto_qt.h"
#include "reports/extrato_cliente.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QListView>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QWindow>

namespace veldra {

using namespace Qt::StringLiterals;

JanelaExtratoCliente::JanelaExtratoCliente(Plataforma& plataforma, const TabelaParametros& tabela,
                                           std::filesystem::path pastaPrograma, QWidget* principal)
    : QWidget(principal, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                             Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_plataforma(plataforma), m_tabela(tabela), m_pastaPrograma(std::move(pastaPrograma)) {
    setObjectName("TForm8");
    setWindowTitle(u"Relatório de um cliente"_s);
    setFont(fonteVerdana(13));
    setFixedSize(410, 128);
    criaComponentes();
    centralizaNaTela(*this);
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &JanelaExtratoCliente::focoMudou);
}

void JanelaExtratoCliente::criaComponentes() {
    criaRotulo(*this, "Label1", u"Escolha o Cliente"_s, 16, 12);
    m_clientes = new ListaSuspensa(this);
    m_clientes->setObjectName("Combo1");
    m_clientes->setGeometry(16, 32, 378, 24);
    abreListaAbaixo(*m_clientes);
    // A long list opens and scrolls at once when its rows need not be measured one by one.
    m_clientes->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_clientes->setMinimumContentsLength(40);
    if (auto* vista = qobject_cast<QListView*>(m_clientes->view())) {
        vista->setUniformItemSizes(true);
    }
    m_visualizar =
        new QPushButton(style()->standardIcon(QStyle::SP_FileDialogContentsView), u"Visualizar"_s, this);
    m_visualizar->setObjectName("BitBtn1");
    m_visualizar->setGeometry(16, 76, 113, 33);
    // Enabled by a pick; a list that could not be filled offers none.
    m_visualizar->setEnabled(false);
    m_sair = new QPushButton(iconeSair(), u"Sair"_s, this);
    m_sair->setObjectName("BitBtn2");
    m_sair->setGeometry(281, 76, 113, 33);
    m_soRemovidos = new QCheckBox(u"Só os removidos"_s, this);
    m_soRemovidos->setObjectName("CheckBox1");
    m_soRemovidos->setGeometry(142, 84, 130, 20);
    QPalette vermelho = m_soRemovidos->palette();
    for (const auto papel : {QPalette::WindowText, QPalette::ButtonText}) {
        vermelho.setColor(papel, Qt::red);
    }
    m_soRemovidos->setPalette(vermelho);

    // Enter and Space press the focused button; Esc leaves as "Sair" does.
    teclasDoWindows(*this, m_sair);
    setTabOrder(m_clientes, m_visualizar);
    setTabOrder(m_visualizar, m_sair);
    setTabOrder(m_sair, m_soRemovidos);
    // A pick by the user, with the mouse or the keyboard; refilling the list is none. Enter or a
    // double click on a name does what "Visualizar" does.
    connect(m_clientes, &QComboBox::activated, this, [this] { m_visualizar->setEnabled(true); });
    m_clientes->aoConfirmar([this] { m_visualizar->click(); });
    connect(m_visualizar, &QPushButton::clicked, this, &JanelaExtratoCliente::visualiza);
    connect(m_sair, &QPushButton::clicked, this, &QWidget::close);
}

void JanelaExtratoCliente::showEvent(QShowEvent* evento) {
    QWidget::showEvent(evento);
    if (evento->spontaneous()) {
        return;
    }
    m_teveFoco = false;
    m_outraJanelaAtiva = false;
    preenche();
    m_clientes->setFocus();
}

// The window becomes active again when the user comes back to it from another window of the
// program (the main window); its own message boxes and its list's drop-down do not count, nor
// another program (the browser). On its way to a window just shown the focus may still pass
// through the main window (the menu that opened it closing): that is no coming back, and the
// list, filled when shown, is not filled again (a client file that cannot be read would be
// reported twice).
void JanelaExtratoCliente::focoMudou(QWindow* janela) {
    if (janela == nullptr || !isVisible()) {
        return;
    }
    if (janela == windowHandle()) {
        if (m_outraJanelaAtiva) {
            m_outraJanelaAtiva = false;
            preenche();
        }
        m_teveFoco = true;
    } else if (m_teveFoco && !ehDestaJanela(janela)) {
        m_outraJanelaAtiva = true;
    }
}

bool JanelaExtratoCliente::ehDestaJanela(const QWindow* janela) const {
    for (; janela != nullptr; janela = janela->transientParent()) {
        if (janela == windowHandle()) {
            return true;
        }
    }
    return false;
}

// The list refilled from the client file, nothing picked; the removed entries offered only
// while their file exists.
void JanelaExtratoCliente::preenche() {
    auto clientes = clientesDaLista(m_tabela);
    if (!clientes) {
        // The list is asked for as the focus comes to this window.
        mensagemAposFoco(m_plataforma, *this, clientes.erro().mensagem());
        return;
    }
    m_visualizar->setEnabled(false);
    std::vector<std::string> nomes;
    std::vector<std::string> contas;
    nomes.reserve(clientes->size());
    contas.reserve(clientes->size());
    for (auto& cliente : *clientes) {
        nomes.push_back(std::move(cliente.nome));
        contas.push_back(std::move(cliente.conta));
    }
    m_clientes->preenche(std::move(nomes), contas);
    if (m_removidosDisponivel && !existeArquivo(m_tabela.pastaDados(), kArquivoRemovidos)) {
        // Off for the rest of the run, and no longer ticked: the statement reads the entries.
        m_removidosDisponivel = false;
        m_soRemovidos->setChecked(false);
        m_soRemovidos->setEnabled(false);
    }
}

void JanelaExtratoCliente::visualiza() {
    const int escolhido = m_clientes->currentIndex();
    if (escolhido < 0 || static_cast<std::size_t>(escolhido) >= m_clientes->textos().size()) {
        return;
    }
    PedidoRelatorio pedido;
    pedido.tipo = TipoRelatorio::Cliente;
    pedido.cliente = m_clientes->textos()[static_cast<std::size_t>(escolhido)];
    pedido.removidos = m_soRemovidos->isChecked();
    executaRelatorio(m_plataforma, pedido, m_tabela, m_pastaPrograma, m_dados);
}

} // namespace veldra
