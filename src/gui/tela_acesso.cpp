/*
 * Builds the fixed-size access window with its labels, the two uppercase login fields, "Acessar",
 * "Sair" and a clock label. The constructor makes the controls, centres the window, resets the
 * login and starts the clock, in that order because the reset uses the fields and the button. The
 * first show posts the start-up steps. Every repaint refreshes the clock and, once the login has
 * been accepted, enables "Acessar" only while the agreement's code is complete. Closing the window
 * accepts the close and asks the platform to end the program.
 */
#include "gui/tela_acesso.h"

#include "desktop/acesso.h"
#include "gui/desenhos.h"
#include "platform/atalhos.h"
#include "platform/campos.h"
#include "platform/fontes.h"
#include "platform/plataforma.h"
#include "platform/rotulos.h"
#include "platform/tela.h"
#include "platform/texto_qt.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTime>
#include <QTimer>

namespace veldra {

using namespace Qt::StringLiterals;

TelaAcesso::TelaAcesso(Plataforma& plataforma, TabelaParametros& tabela, std::filesystem::path pastaPrograma)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_plataforma(plataforma), m_tabela(tabela), m_pastaPrograma(std::move(pastaPrograma)) {
    setObjectName("TForm7");
    setWindowTitle(u"VELDRA 9 - Acesso"_s);
    // The form is 327 x 377 with its frame; this is its client area.
    setFixedSize(319, 343);
    defineCores(*this, Qt::white, Qt::blue);
    setFont(fonteVerdana(13));
    criaComponentes();
    centralizaNaTela(*this);
    reiniciaLogin();
    iniciaRelogio();
}

// The clock on screen ticks: a repaint at each change of second, which also re-applies the
// rule of "Acessar" as every repaint does.
void TelaAcesso::iniciaRelogio() {
    // The timer is parented to the window, so it stops and is deleted with it.
    auto* tique = new QTimer(this);
    tique->setSingleShot(true);
    tique->setTimerType(Qt::PreciseTimer);
    // The wait runs to the next whole second: at 12:00:00.250 it is 750 ms. Because the timer is
    // restarted from the clock each time, the ticks stay on the second rather than drifting as a
    // repeating 1000 ms timer would.
    const auto ateProximoSegundo = [] { return 1000 - QTime::currentTime().msec(); };
    connect(tique, &QTimer::timeout, this, [this, tique, ateProximoSegundo] {
        update();
        tique->start(ateProximoSegundo());
    });
    tique->start(ateProximoSegundo());
}

void TelaAcesso::criaComponentes() {
    // Label5 is drawn over Label4, its grey shadow.
    criaRotulo(*this, "Label4", u"VELDRA_9L"_s, 16, 16, fonteVerdana(37, true), Qt::darkGray)
        ->resize(288, 45);
    criaRotulo(*this, "Label5", u"VELDRA_9L"_s, 8, 8, fonteVerdana(37, true), Qt::blue)->resize(288, 45);
    // "Label7" and "Label8" are shown only until the version and the clock are written into them.
    m_versao = criaRotulo(*this, "Label7", u"Label7"_s, 16, 64);
    criaRotulo(*this, "Label6", u"Débito Automático "_s, 16, 80);
    QLabel* imagem = criaRotulo(*this, "Image1", {}, 16, 104);
    imagem->setPixmap(imagemPrograma());
    imagem->setScaledContents(true);
    imagem->resize(105, 73);
    criaRotulo(*this, "Label2", u"Usuário"_s, 136, 96);
    m_usuario = new QLineEdit(this);
    m_usuario->setObjectName("Edit1");
    m_usuario->setGeometry(136, 112, 121, 24);
    criaRotulo(*this, "Label3", u"Senha"_s, 136, 136);
    m_senha = new QLineEdit(this);
    m_senha->setObjectName("Edit2");
    m_senha->setGeometry(136, 152, 121, 24);
    criaRotulo(*this, "Label1", u"CONVÊNIO"_s, 104, 192, fonteMsSansSerif(11, true), Qt::darkBlue);
    m_nomeConvenio = criaRotulo(*this, "Label9", u"...."_s, 8, 216, fonteVerdana(13, true), Qt::blue);
    m_acessar = new QPushButton(iconeAcessar(), u"Acessar"_s, this);
    m_acessar->setObjectName("BitBtn5");
    m_acessar->setGeometry(8, 240, 89, 41);
    m_sair = new QPushButton(iconeSair(), u"Sair"_s, this);
    m_sair->setObjectName("BitBtn3");
    m_sair->setGeometry(208, 240, 89, 41);
    m_relogio = criaRotulo(*this, "Label8", u"Label8"_s, 64, 288);

    tornaMaiusculo(*m_usuario);
    tornaMaiusculo(*m_senha);
    mostraComoSenha(*m_senha);
    teclasDoWindows(*this);
    // Tab goes from the user field to the password field, then "Sair", then "Acessar".
    setTabOrder(m_usuario, m_senha);
    setTabOrder(m_senha, m_sair);
    setTabOrder(m_sair, m_acessar);
    for (QLineEdit* campo : {m_usuario, m_senha}) {
        enterComoTab(*campo);
    }
    // Leaving the user field tidies its text, and leaving the password field runs the login check.
    aoSairDoCampo(*m_usuario, [this] { limpaUsuario(); });
    aoSairDoCampo(*m_senha, [this] { confereLogin(); });
    connect(m_acessar, &QPushButton::clicked, this, &TelaAcesso::acessa);
    connect(m_sair, &QPushButton::clicked, this, &TelaAcesso::sai);
}

// Both pointers are dereferenced without a check, by "Acessar" and by the parameter import, so
// liga must come before either can run.
void TelaAcesso::liga(JanelaPrincipal& principal, DialogoConfirmacao& confirmacao) {
    m_principal = &principal;
    m_confirmacao = &confirmacao;
}

// Waiting for the login: no access, both fields empty, "Acessar" off.
void TelaAcesso::reiniciaLogin() {
    m_acessoLiberado = false;
    m_usuario->clear();
    m_senha->clear();
    m_acessar->setEnabled(false);
}

void TelaAcesso::showEvent(QShowEvent* evento) {
    QWidget::showEvent(evento);
    if (!m_iniciada) {
        // The start-up steps run once, when the screen is first on view; closing a window
        // opened over it later does not run them again.
        m_iniciada = true;
        // The zero-delay timer runs the steps after the show event returns, with the window
        // already on view.
        QTimer::singleShot(0, this, &TelaAcesso::executaInicio);
    }
}

void TelaAcesso::paintEvent(QPaintEvent* evento) {
    QWidget::paintEvent(evento);
    atualizaRelogioEAcessar();
}

void TelaAcesso::atualizaRelogioEAcessar() {
    atualizaRelogio();
    if (m_acessoLiberado) {
        // Before the login is accepted, this leaves the button as the login code set it.
        m_acessar->setEnabled(codigoConvenioCompleto(m_tabela));
    }
}

void TelaAcesso::atualizaRelogio() {
    const QString agora =
        paraQt(textoDataHora(m_plataforma.hoje(), m_plataforma.padraoDataCurta(), m_plataforma.horaAtual()));
    // The text is written only when it differs, so repaints within the same second leave the label
    // alone.
    if (m_relogio->text() != agora) {
        defineTexto(*m_relogio, agora);
    }
}

void TelaAcesso::closeEvent(QCloseEvent* evento) {
    evento->accept();
    // The close is always accepted, and the program's end goes through the platform.
    m_plataforma.encerraPrograma();
}

} // namespace veldra
