#include "gui/tela_acesso.h"

#include "desktop/acesso.h"
#include "gui/desenhos.h"
#include "platform/campos.h"
#include "platform/fontes.h"
#include "platform/plataforma.h"
#include "platform/rotulos.h"
#include "platform/tela.h"
#include "platform/texto_qt.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace veldra {

TelaAcesso::TelaAcesso(Plataforma& plataforma, TabelaParametros& tabela, std::filesystem::path pastaPrograma)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_plataforma(plataforma), m_tabela(tabela), m_pastaPrograma(std::move(pastaPrograma)) {
    setObjectName("TForm7");
    setWindowTitle("VELDRA 9 - Acesso");
    // The form is 327 x 377 with its frame; this is its client area.
    setFixedSize(319, 343);
    defineCores(*this, Qt::white, Qt::blue);
    setFont(fonteVerdana(13));
    criaComponentes();
    centralizaNaTela(*this);
    FormCreate();
}

void TelaAcesso::criaComponentes() {
    // Label5 is drawn over Label4, its grey shadow.
    criaRotulo(*this, "Label4", "VELDRA_9L", 16, 16, fonteVerdana(37, true), Qt::darkGray)->resize(288, 45);
    criaRotulo(*this, "Label5", "VELDRA_9L", 8, 8, fonteVerdana(37, true), Qt::blue)->resize(288, 45);
    m_label7 = criaRotulo(*this, "Label7", "Label7", 16, 64);
    criaRotulo(*this, "Label6", "Débito Automático ", 16, 80);
    QLabel* imagem = criaRotulo(*this, "Image1", {}, 16, 104);
    imagem->setPixmap(imagemPrograma());
    imagem->setScaledContents(true);
    imagem->resize(105, 73);
    criaRotulo(*this, "Label2", "Usuário", 136, 96);
    m_edit1 = new QLineEdit(this);
    m_edit1->setObjectName("Edit1");
    m_edit1->setGeometry(136, 112, 121, 24);
    criaRotulo(*this, "Label3", "Senha", 136, 136);
    m_edit2 = new QLineEdit(this);
    m_edit2->setObjectName("Edit2");
    m_edit2->setGeometry(136, 152, 121, 24);
    criaRotulo(*this, "Label1", "CONVÊNIO", 104, 192, fonteMsSansSerif(11, true), Qt::darkBlue);
    m_label9 = criaRotulo(*this, "Label9", "....", 8, 216, fonteVerdana(13, true), Qt::blue);
    m_bitBtn5 = new QPushButton(iconeAcessar(), "Acessar", this);
    m_bitBtn5->setObjectName("BitBtn5");
    m_bitBtn5->setGeometry(8, 240, 89, 41);
    m_bitBtn3 = new QPushButton(iconeSair(), "Sair", this);
    m_bitBtn3->setObjectName("BitBtn3");
    m_bitBtn3->setGeometry(208, 240, 89, 41);
    m_label8 = criaRotulo(*this, "Label8", "Label8", 64, 288);

    tornaMaiusculo(*m_edit1);
    tornaMaiusculo(*m_edit2);
    mostraComoSenha(*m_edit2);
    // Enter on a focused button presses it, as on Windows.
    m_bitBtn5->setAutoDefault(true);
    m_bitBtn3->setAutoDefault(true);
    setTabOrder(m_edit1, m_edit2);
    setTabOrder(m_edit2, m_bitBtn3);
    setTabOrder(m_bitBtn3, m_bitBtn5);
    m_edit1->installEventFilter(this);
    m_edit2->installEventFilter(this);
    connect(m_bitBtn5, &QPushButton::clicked, this, &TelaAcesso::BitBtn5Click);
    connect(m_bitBtn3, &QPushButton::clicked, this, &TelaAcesso::BitBtn3Click);
}

void TelaAcesso::liga(JanelaPrincipal& principal, DialogoConfirmacao& confirmacao) {
    m_principal = &principal;
    m_confirmacao = &confirmacao;
}

void TelaAcesso::FormCreate() {
    m_acessoLiberado = false;
    m_edit1->clear();
    m_edit2->clear();
    m_bitBtn5->setEnabled(false);
}

void TelaAcesso::showEvent(QShowEvent* evento) {
    QWidget::showEvent(evento);
    if (!m_ativada) {
        // The start-up steps run once, when the screen is first on view; closing a window
        // opened over it later does not run them again.
        m_ativada = true;
        QTimer::singleShot(0, this, &TelaAcesso::FormActivate);
    }
}

void TelaAcesso::paintEvent(QPaintEvent* evento) {
    QWidget::paintEvent(evento);
    FormPaint();
}

void TelaAcesso::FormPaint() {
    atualizaRelogio();
    if (m_acessoLiberado) {
        m_bitBtn5->setEnabled(codigoConvenioCompleto(m_tabela));
    }
}

void TelaAcesso::atualizaRelogio() {
    const QString agora =
        paraQt(textoDataHora(m_plataforma.hoje(), m_plataforma.padraoDataCurta(), m_plataforma.horaAtual()));
    if (m_label8->text() != agora) {
        defineTexto(*m_label8, agora);
    }
}

void TelaAcesso::closeEvent(QCloseEvent* evento) {
    evento->accept();
    m_plataforma.encerraPrograma();
}

bool TelaAcesso::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto != m_edit1 && objeto != m_edit2) {
        return false;
    }
    if (evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
    } else if (evento->type() == QEvent::FocusOut) {
        // Leaving the field for another control of this screen; the screen losing the
        // focus to another window is not leaving it.
        const Qt::FocusReason motivo = static_cast<QFocusEvent*>(evento)->reason();
        if (motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason) {
            objeto == m_edit1 ? Edit1Exit() : Edit2Exit();
        }
    }
    return false;
}

} // namespace veldra
