/*
 * Runs a one-field date dialog. pedeData stores the prompt and the initial text, clears any
 * earlier result and shows the dialog modally; showEvent prepares the widgets on each show the
 * program asks for. Leaving the field checks its text with saiCampoData against the current year:
 * a valid date enables and focuses "OK", else a message is shown. "OK" checks again with
 * confirmaData, writes back the text it returns and, when accepted, keeps it as the result.
 * "Cancela" and Esc reject and leave the result empty.
 */
#include "gui/dialogo_data.h"

#include "desktop/dialogos_data.h"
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

namespace veldra {

using namespace Qt::StringLiterals;

DialogoData::DialogoData(Plataforma& plataforma)
    : QDialog(nullptr,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      m_plataforma(plataforma) {
    setObjectName("TForm9");
    setWindowTitle(u"Digite a data"_s);
    setFont(fonteVerdana(13));
    setFixedSize(272, 136);

    m_mensagem = criaRotulo(*this, "Label1", {}, 16, 12);
    m_data = criaCampoData(*this, "MaskEdit1", 16, 36);
    m_ok = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), u"OK"_s, this);
    m_ok->setObjectName("BitBtn1");
    m_ok->setGeometry(32, 84, 89, 33);
    m_cancela = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), u"Cancela"_s, this);
    m_cancela->setObjectName("BitBtn2");
    m_cancela->setGeometry(152, 84, 89, 33);

    aoSairDoCampo(*m_data, [this] { saiDaData(); });
    setTabOrder(m_data, m_ok);
    setTabOrder(m_ok, m_cancela);
    // Esc acts as "Cancela".
    teclasDoWindows(*this, m_cancela);
    connect(m_ok, &QPushButton::clicked, this, &DialogoData::confirma);
    connect(m_cancela, &QPushButton::clicked, this, &QDialog::reject);
}

std::optional<std::string> DialogoData::pedeData(std::string_view mensagem, std::string_view dataInicial) {
    m_mensagemData = mensagem;
    m_dataInicial = dataInicial;
    m_dataConfirmada.reset();
    m_plataforma.exibeModal(*this);
    return m_dataConfirmada;
}

void DialogoData::showEvent(QShowEvent* evento) {
    // A spontaneous show comes from the window system, such as restoring a minimized window, so
    // the typed text is not reset then.
    if (!evento->spontaneous()) {
        prepara();
        centralizaNaTela(*this);
    }
    QDialog::showEvent(evento);
}

// Each opening starts with no date confirmed, the prompt, the date offered and "OK" off.
void DialogoData::prepara() {
    m_dataConfirmada.reset();
    defineTexto(*m_mensagem, paraQt(m_mensagemData));
    m_data->setText(paraQt(m_dataInicial));
    // "OK" stays off until the field's exit check passes.
    m_ok->setEnabled(false);
    m_data->setFocus();
}

void DialogoData::saiDaData() {
    const SaidaCampoData saida = saiCampoData(textoCampoData(*m_data), m_plataforma.hoje().ano);
    if (saida.valida) {
        m_ok->setEnabled(true);
        m_ok->setFocus();
    } else {
        // The message waits for the focus change to settle, as its name says.
        mensagemAposFoco(m_plataforma, *this, saida.mensagem);
    }
}

void DialogoData::confirma() {
    const ConfirmacaoData confirmacao = confirmaData(textoCampoData(*m_data), m_plataforma.hoje().ano);
    // The field gets the checked text whether or not it is accepted.
    m_data->setText(paraQt(confirmacao.texto));
    if (confirmacao.aceita) {
        // The result is read back from the field, so it is the text confirmaData returned.
        m_dataConfirmada = textoCampoData(*m_data);
        accept();
        return;
    }
    // On rejection the focus goes back to the field before the message is shown.
    m_data->setFocus();
    m_plataforma.mensagem(confirmacao.mensagem);
}

} // namespace veldra
