#pragma once

// The date dialog "Digite a data": a prompt, one date field, "OK" and "Cancela".

#include <QDialog>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

namespace veldra {

class Plataforma;
struct ValoresPrincipal;

class DialogoData final : public QDialog {
    Q_OBJECT

public:
    explicit DialogoData(Plataforma& plataforma);

    // Shows the dialog modally (Plataforma::exibeModal) and returns when it has closed.
    // Reads valores.MensagemData, shown as the prompt, and valores.DataEvento, the date the
    // field starts with. Writes valores.Cancelado: false only when a date was confirmed with
    // "OK"; "Cancela", Esc or any other way of closing leave it true. Writes
    // valores.DataEscolhida: the confirmed date as dd/mm/yyyy (when the field was left
    // without "OK", the last completed date or "99/99/9999"; read it only when not
    // cancelled). DataEvento is not changed. Returns !valores.Cancelado.
    bool pedeData(ValoresPrincipal& valores);

    // What every report that asks for its event date does: the prompt "Digite a data do
    // evento", pedeData, and a confirmed date becomes valores.DataEvento. True when a date
    // was confirmed; when not, the report stops and DataEvento is as it was.
    bool pedeDataEvento(ValoresPrincipal& valores);

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void prepara();
    void saiDaData();
    void confirma();
    void cancela();
    void mensagemAposFoco(std::string texto);

    Plataforma& m_plataforma;
    // What pedeData was given and hands back (Windows-1252).
    std::string m_mensagemData;
    std::string m_dataEvento;
    std::string m_dataEscolhida;
    bool m_cancelado = true;

    QLabel* m_mensagem;     // Label1
    QLineEdit* m_data;      // MaskEdit1
    QPushButton* m_ok;      // BitBtn1
    QPushButton* m_cancela; // BitBtn2
};

} // namespace veldra
