#pragma once

// The date dialog "Digite a data": a prompt, one date field, "OK" and "Cancela".

#include "desktop/dialogos_data.h"

#include <QDialog>
#include <optional>
#include <string>
#include <string_view>

class QLabel;
class QLineEdit;
class QPushButton;

namespace veldra {

class Plataforma;

class DialogoData final : public QDialog {
    Q_OBJECT

public:
    explicit DialogoData(Plataforma& plataforma);

    // Shows the dialog modally (Plataforma::exibeModal), with the prompt `mensagem` and the
    // field holding `dataInicial`, and returns when it has closed: the date confirmed with
    // "OK" (dd/mm/yyyy, completed as typed), or nothing when it was closed any other way
    // ("Cancela", Esc, the window manager). Texts are Windows-1252.
    std::optional<std::string> pedeData(std::string_view mensagem, std::string_view dataInicial);

    // What every report that asks for its event date does: the prompt "Digite a data do
    // evento" and the field holding `dataEvento`. The caller keeps the date confirmed as its
    // new event date; nothing: the report stops.
    std::optional<std::string> pedeDataEvento(std::string_view dataEvento) {
        return pedeData(kMensagemDataEvento, dataEvento);
    }

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void prepara();
    void saiDaData();
    void confirma();

    Plataforma& m_plataforma;
    // What pedeData was given and hands back (Windows-1252).
    std::string m_mensagemData;
    std::string m_dataInicial;
    std::optional<std::string> m_dataConfirmada;

    QLabel* m_mensagem;     // Label1
    QLineEdit* m_data;      // MaskEdit1
    QPushButton* m_ok;      // BitBtn1
    QPushButton* m_cancela; // BitBtn2
};

} // namespace veldra
