#pragma once

// The confirmation dialog "Confirmação !!!!": one or two lines of question, "SIM" and "NÃO".

#include <QDialog>
#include <string>
#include <string_view>

class QLabel;
class QPushButton;

namespace veldra {

class Plataforma;

class DialogoConfirmacao final : public QDialog {
    Q_OBJECT

public:
    explicit DialogoConfirmacao(Plataforma& plataforma);

    // Shows the question modally; true when the answer is "SIM". Closing the window in any
    // other way than its buttons counts as "NÃO".
    bool pergunta(std::string_view pergunta, std::string_view pergunta2 = {});

protected:
    void showEvent(QShowEvent* evento) override;
    void done(int resultado) override;

private:
    void respondeSim();
    void respondeNao();
    void esvaziaRotulos();

    Plataforma& m_plataforma;
    std::string m_pergunta;  // Pergunta, Windows-1252
    std::string m_pergunta2; // Pergunta2
    bool m_resposta = false; // Resposta
    QLabel* m_primeiraLinha;
    QLabel* m_segundaLinha;
    QPushButton* m_sim;
    QPushButton* m_nao;
};

} // namespace veldra
