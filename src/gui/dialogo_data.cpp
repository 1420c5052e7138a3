#include "gui/dialogo_data.h"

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

DialogoData::DialogoData(Plataforma& plataforma)
    : QDialog(nullptr,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      m_plataforma(plataforma) {
    setObjectName("TForm9");
    setWindowTitle("Digite a data");
    setFont(fonteVerdana(13));
    setFixedSize(272, 136);

    m_mensagem = criaRotulo(*this, "Label1", {}, 16, 12);
    m_data = new QLineEdit(this);
    m_data->setObjectName("MaskEdit1");
    m_data->setGeometry(16, 36, 105, 24);
    m_ok = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), "OK", this);
    m_ok->setObjectName("BitBtn1");
    m_ok->setGeometry(32, 84, 89, 33);
    m_cancela = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), "Cancela", this);
    m_cancela->setObjectName("BitBtn2");
    m_cancela->setGeometry(152, 84, 89, 33);

    tornaCampoData(*m_data);
    enterComoTab(*m_data);
    aoSairDoCampo(*m_data, [this] { saiDaData(); });
    setTabOrder(m_data, m_ok);
    setTabOrder(m_ok, m_cancela);
    teclasDoWindows(*this, m_cancela);
    connect(m_ok, &QPushButton::clicked, this, &DialogoData::confirma);
    connect(m_cancela, &QPushButton::clicked, this, &DialogoData::cancela);
}

bool DialogoData::pedeData(ValoresPrincipal& valores) {
    m_mensagemData = valores.MensagemData;
    m_dataEvento = valores.DataEvento;
    m_dataEscolhida = valores.DataEscolhida;
    m_cancelado = true;
    m_plataforma.exibeModal(*this);
    valores.Cancelado = m_cancelado;
    valores.DataEscolhida = m_dataEscolhida;
    return !m_cancelado;
}

bool DialogoData::pedeDataEvento(ValoresPrincipal& valores) {
    valores.MensagemData = kMensagemDataEvento;
    if (!pedeData(valores)) {
        return false;
    }
    valores.DataEvento = valores.DataEscolhida;
    return true;
}

void DialogoData::showEvent(QShowEvent* evento) {
    if (!evento->spontaneous()) {
        prepara();
        centralizaNaTela(*this);
    }
    QDialog::showEvent(evento);
}

// Each opening starts cancelled, with the prompt, the date offered and "OK" off.
void DialogoData::prepara() {
    m_cancelado = true;
    defineTexto(*m_mensagem, paraQt(m_mensagemData));
    m_data->setText(paraQt(m_dataEvento));
    m_ok->setEnabled(false);
    m_data->setFocus();
}

void DialogoData::saiDaData() {
    const SaidaCampoData saida = saiCampoData(textoCampoData(*m_data), m_plataforma.hoje().ano);
    m_dataEscolhida = saida.dataEscolhida;
    if (saida.valida) {
        m_ok->setEnabled(true);
        m_ok->setFocus();
    } else {
        mensagemAposFoco(saida.mensagem);
    }
}

void DialogoData::confirma() {
    const ConfirmacaoData confirmacao = confirmaData(textoCampoData(*m_data), m_plataforma.hoje().ano);
    m_data->setText(paraQt(confirmacao.texto));
    if (confirmacao.aceita) {
        m_cancelado = false;
        m_dataEscolhida = textoCampoData(*m_data);
        accept();
        return;
    }
    m_data->setFocus();
    m_plataforma.mensagem(confirmacao.mensagem);
}

void DialogoData::cancela() {
    m_cancelado = true;
    reject();
}

// The message waits until the focus change that ran the check is over: a modal box opened
// in the middle of it would leave the focus half-moved. It is dropped when the dialog has
// closed in the meantime.
void DialogoData::mensagemAposFoco(std::string texto) {
    QTimer::singleShot(0, this, [this, texto = std::move(texto)] {
        if (isVisible()) {
            m_plataforma.mensagem(texto);
        }
    });
}

} // namespace veldra
