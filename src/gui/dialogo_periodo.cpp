#include "gui/dialogo_periodo.h"

#include "desktop/dialogos_data.h"
#include "gui/janela_principal.h"
#include "platform/atalhos.h"
#include "platform/campos.h"
#include "platform/fontes.h"
#include "platform/plataforma.h"
#include "platform/rotulos.h"
#include "platform/tela.h"
#include "platform/texto_qt.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QTimer>

namespace veldra {

DialogoPeriodo::DialogoPeriodo(Plataforma& plataforma)
    : QDialog(nullptr,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_plataforma(plataforma) {
    setObjectName("TForm30");
    setWindowTitle("Digite o intervalo de datas pretendido");
    setFont(fonteVerdana(13));
    // Wide enough for the whole title in a window manager's title bar.
    resize(424, 168);

    m_aviso = criaRotulo(*this, "Label5", {}, 8, 8, fonteCourierNew(11), Qt::red);
    criaRotulo(*this, "Label3", "Data Inícial", 92, 40);
    criaRotulo(*this, "Label1", "DE:", 52, 64);
    m_inicio = new QLineEdit(this);
    m_inicio->setObjectName("MaskEdit1");
    m_inicio->setGeometry(92, 60, 105, 24);
    criaRotulo(*this, "Label4", "Data Final", 260, 40);
    criaRotulo(*this, "Label2", "ATÉ", 220, 64);
    m_fim = new QLineEdit(this);
    m_fim->setObjectName("MaskEdit2");
    m_fim->setGeometry(260, 60, 105, 24);
    m_ok = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), "OK", this);
    m_ok->setObjectName("BitBtn1");
    m_ok->setGeometry(168, 112, 89, 33);

    for (QLineEdit* campo : {m_inicio, m_fim}) {
        tornaCampoData(*campo);
        enterComoTab(*campo);
    }
    aoSairDoCampo(*m_inicio, [this] { saiDaDataInicial(); });
    aoSairDoCampo(*m_fim, [this] { saiDaDataFinal(); });
    setTabOrder(m_inicio, m_fim);
    setTabOrder(m_fim, m_ok);
    // No cancel button: Esc closes the dialog without a period.
    teclasDoWindows(*this);
    connect(m_ok, &QPushButton::clicked, this, &DialogoPeriodo::confirma);
}

void DialogoPeriodo::pedePeriodo(ValoresPrincipal& valores) {
    m_avisoIntervalo = valores.AvisoIntervalo;
    m_plataforma.exibeModal(*this);
    valores.DataInicial = m_dataInicial;
    valores.DataFinal = m_dataFinal;
}

void DialogoPeriodo::pedePeriodoDesejado(ValoresPrincipal& valores) {
    valores.AvisoIntervalo = kAvisoPeriodoDesejado;
    pedePeriodo(valores);
}

void DialogoPeriodo::showEvent(QShowEvent* evento) {
    if (!evento->spontaneous()) {
        prepara();
        centralizaNaTela(*this);
    }
    QDialog::showEvent(evento);
}

// Each opening starts with empty fields and dates, and "OK" off.
void DialogoPeriodo::prepara() {
    defineTexto(*m_aviso, paraQt(textoAviso(m_avisoIntervalo)));
    m_inicio->clear();
    m_fim->clear();
    m_dataInicial.clear();
    m_dataFinal.clear();
    m_ok->setEnabled(false);
    m_inicio->setFocus();
}

void DialogoPeriodo::saiDaDataInicial() {
    aplica(saiDataInicial(textoCampoData(*m_inicio)));
}

void DialogoPeriodo::saiDaDataFinal() {
    aplica(saiDataFinal(textoCampoData(*m_inicio), textoCampoData(*m_fim)));
}

void DialogoPeriodo::confirma() {
    const ReacaoPeriodo reacao = saiDataFinal(textoCampoData(*m_inicio), textoCampoData(*m_fim));
    if (!reacao.aceita()) {
        aplica(reacao);
        return;
    }
    m_dataInicial = textoCampoData(*m_inicio);
    m_dataFinal = textoCampoData(*m_fim);
    accept();
}

// The focus moves before "OK" is disabled: disabling the button that is taking the focus
// would pass the focus on to the next field and run that field's check. The message waits
// until the focus change that ran the check is over, and is dropped when the dialog has
// closed in the meantime.
void DialogoPeriodo::aplica(const ReacaoPeriodo& reacao) {
    if (reacao.okHabilitado == true) {
        m_ok->setEnabled(true);
    }
    switch (reacao.foco) {
    case ReacaoPeriodo::Foco::Segue:
        break;
    case ReacaoPeriodo::Foco::DataInicial:
        m_inicio->setFocus();
        break;
    case ReacaoPeriodo::Foco::DataFinal:
        m_fim->setFocus();
        break;
    case ReacaoPeriodo::Foco::Ok:
        m_ok->setFocus();
        break;
    }
    if (reacao.okHabilitado == false) {
        m_ok->setEnabled(false);
    }
    if (!reacao.mensagem.empty()) {
        QTimer::singleShot(0, this, [this, mensagem = reacao.mensagem] {
            if (isVisible()) {
                m_plataforma.mensagem(mensagem);
            }
        });
    }
}

} // namespace veldra
