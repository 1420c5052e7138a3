/*
 * Builds a fixed-size confirmation dialog and runs it. pergunta stores the two lines, shows the
 * dialog modally through the platform, and returns the answer. showEvent writes the stored lines
 * into the labels and sets the answer to false; each button sets the answer and closes. done
 * clears the stored lines, so each call must give its question again. Any close other than "SIM"
 * leaves the answer false.
 */
#include "gui/dialogo_confirmacao.h"

#include "platform/atalhos.h"
#include "platform/fontes.h"
#include "platform/plataforma.h"
#include "platform/tela.h"
#include "platform/texto_qt.h"

#include <QLabel>
#include <QPushButton>

namespace veldra {

using namespace Qt::StringLiterals;

DialogoConfirmacao::DialogoConfirmacao(Plataforma& plataforma)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_plataforma(plataforma),
      m_primeiraLinha(new QLabel(this)), m_segundaLinha(new QLabel(this)),
      m_sim(new QPushButton(u"SIM"_s, this)), m_nao(new QPushButton(u"NÃO"_s, this)) {
    setObjectName("TForm16");
    setWindowTitle(u"Confirmação !!!!"_s);
    setFont(fonteVerdana(13));
    setFixedSize(360, 130);
    m_primeiraLinha->setObjectName("Label1");
    m_segundaLinha->setObjectName("Label2");
    m_sim->setObjectName("BitBtn1");
    m_nao->setObjectName("BitBtn2");
    for (QLabel* rotulo : {m_primeiraLinha, m_segundaLinha}) {
        rotulo->setTextFormat(Qt::PlainText);
        rotulo->setAlignment(Qt::AlignCenter);
    }
    m_primeiraLinha->setGeometry(8, 14, 344, 20);
    m_segundaLinha->setGeometry(8, 38, 344, 20);
    m_sim->setGeometry(72, 76, 89, 33);
    m_nao->setGeometry(200, 76, 89, 33);
    // Esc answers "NÃO".
    teclasDoWindows(*this, m_nao);
    connect(m_sim, &QPushButton::clicked, this, &DialogoConfirmacao::respondeSim);
    connect(m_nao, &QPushButton::clicked, this, &DialogoConfirmacao::respondeNao);
}

bool DialogoConfirmacao::pergunta(std::string_view pergunta, std::string_view pergunta2) {
    m_pergunta = pergunta;
    m_pergunta2 = pergunta2;
    // When this returns the dialog has closed, and m_resposta holds what the buttons set.
    m_plataforma.exibeModal(*this);
    return m_resposta;
}

void DialogoConfirmacao::showEvent(QShowEvent* evento) {
    esvaziaRotulos();
    m_primeiraLinha->setText(paraQt(m_pergunta));
    m_segundaLinha->setText(paraQt(m_pergunta2));
    // Reset on each show, so a close by Esc or the window manager reads as "NÃO".
    m_resposta = false;
    centralizaNaTela(*this);
    QDialog::showEvent(evento);
}

void DialogoConfirmacao::done(int resultado) {
    // Every use must set its question again.
    m_pergunta.clear();
    m_pergunta2.clear();
    QDialog::done(resultado);
}

void DialogoConfirmacao::respondeSim() {
    // The answer is set before accept(), which goes through done and ends the modal run.
    m_resposta = true;
    esvaziaRotulos();
    accept();
}

void DialogoConfirmacao::respondeNao() {
    esvaziaRotulos();
    m_resposta = false;
    reject();
}

void DialogoConfirmacao::esvaziaRotulos() {
    m_primeiraLinha->clear();
    m_segundaLinha->clear();
}

} // namespace veldra
