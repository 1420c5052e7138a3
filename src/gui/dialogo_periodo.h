#pragma once

// The date-range dialog "Digite o intervalo de datas pretendido": a note, a start and an end
// date field and "OK"; no cancel button, only the title bar's close button.

#include <QDialog>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

namespace veldra {

class Plataforma;
struct ReacaoPeriodo;
struct ValoresPrincipal;

class DialogoPeriodo final : public QDialog {
    Q_OBJECT

public:
    explicit DialogoPeriodo(Plataforma& plataforma);

    // Shows the dialog modally (Plataforma::exibeModal) and returns when it has closed.
    // Reads valores.AvisoIntervalo, the note shown at the top (none when it is blank).
    // Writes valores.DataInicial and valores.DataFinal: on "OK" the two fields' texts as
    // typed (dd/mm/yyyy, valid dates, the start not later than the end); both empty when the
    // window was closed without "OK" (close button, Esc).
    void pedePeriodo(ValoresPrincipal& valores);

    // What every report that asks for a period does: the note "Digite o período desejado"
    // and pedePeriodo.
    void pedePeriodoDesejado(ValoresPrincipal& valores);

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void prepara();
    void saiDaDataInicial();
    void saiDaDataFinal();
    void confirma();
    void aplica(const ReacaoPeriodo& reacao);

    Plataforma& m_plataforma;
    // What pedePeriodo was given and hands back (Windows-1252).
    std::string m_avisoIntervalo;
    std::string m_dataInicial;
    std::string m_dataFinal;

    QLabel* m_aviso;     // Label5
    QLineEdit* m_inicio; // MaskEdit1
    QLineEdit* m_fim;    // MaskEdit2
    QPushButton* m_ok;   // BitBtn1
};

} // namespace veldra
