#pragma once

// The date-range dialog "Digite o intervalo de datas pretendido": a note, a start and an end
// date field, "OK", and shortcuts that fill both fields; no cancel button, only the title
// bar's close button.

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

class DialogoPeriodo final : public QDialog {
    Q_OBJECT

public:
    explicit DialogoPeriodo(Plataforma& plataforma);

    // Shows the dialog modally (Plataforma::exibeModal), with the note `aviso` at the top
    // (none when it is blank), and returns when it has closed: on "OK" the two fields' texts
    // as typed (dd/mm/yyyy, valid dates, the start not later than the end); nothing when the
    // window was closed without "OK" (close button, Esc). Texts are Windows-1252.
    std::optional<PeriodoDigitado> pedePeriodo(std::string_view aviso);

    // What every report that asks for a period does: the note "Digite o período desejado".
    std::optional<PeriodoDigitado> pedePeriodoDesejado() { return pedePeriodo(kAvisoPeriodoDesejado); }

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void criaAtalhos();
    void prepara();
    void preencheAtalho(AtalhoPeriodo atalho);
    void confirma();
    void aplica(const ReacaoPeriodo& reacao);

    Plataforma& m_plataforma;
    // What pedePeriodo was given and hands back (Windows-1252).
    std::string m_avisoIntervalo;
    std::optional<PeriodoDigitado> m_periodo;

    QLabel* m_aviso;     // Label5
    QLineEdit* m_inicio; // MaskEdit1
    QLineEdit* m_fim;    // MaskEdit2
    QPushButton* m_ok;   // BitBtn1
};

} // namespace veldra
