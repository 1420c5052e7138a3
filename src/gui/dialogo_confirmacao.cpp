#include "gui/dialogo_confirmacao.h"

#include "platform/fontes.h"
#include "platform/plataforma.h"
#include "platform/tela.h"
#include "platform/texto_qt.h"

#include <QLabel>
#include <QPushButton>

namespace veldra {

DialogoConfirmacao::DialogoConfirmacao(Plataforma& plataforma)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_plataforma(plataforma),
      m_label1(new QLabel(this)), m_label2(new QLabel(this)), m_bitBtn1(new QPushButton("SIM", this)),
      m_bitBtn2(new QPushButton("NÃO", this)) {
    setObjectName("TForm16");
    setWindowTitle("Confirmação !!!!");
    setFont(fonteVerdana(13));
    setFixedSize(360, 130);
    m_label1->setObjectName("Label1");
    m_label2->setObjectName("Label2");
    m_bitBtn1->setObjectName("BitBtn1");
    m_bitBtn2->setObjectName("BitBtn2");
    for (QLabel* rotulo : {m_label1, m_label2}) {
        rotulo->setAlignment(Qt::AlignCenter);
    }
    m_label1->setGeometry(8, 14, 344, 20);
    m_label2->setGeometry(8, 38, 344, 20);
    m_bitBtn1->setGeometry(72, 76, 89, 33);
    m_bitBtn2->setGeometry(200, 76, 89, 33);
    connect(m_bitBtn1, &QPushButton::clicked, this, &DialogoConfirmacao::BitBtn1Click);
    connect(m_bitBtn2, &QPushButton::clicked, this, &DialogoConfirmacao::BitBtn2Click);
}

bool DialogoConfirmacao::pergunta(std::string_view pergunta, std::string_view pergunta2) {
    m_pergunta = pergunta;
    m_pergunta2 = pergunta2;
    m_plataforma.exibeModal(*this);
    return m_resposta;
}

void DialogoConfirmacao::showEvent(QShowEvent* evento) {
    esvaziaRotulos();
    m_label1->setText(paraQt(m_pergunta));
    m_label2->setText(paraQt(m_pergunta2));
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

void DialogoConfirmacao::BitBtn1Click() {
    m_resposta = true;
    esvaziaRotulos();
    accept();
}

void DialogoConfirmacao::BitBtn2Click() {
    esvaziaRotulos();
    m_resposta = false;
    reject();
}

void DialogoConfirmacao::esvaziaRotulos() {
    m_label1->clear();
    m_label2->clear();
}

} // namespace veldra
