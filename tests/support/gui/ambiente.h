#pragma once

// What the GUI tests share: a program folder of their own, the agreement files written
// directly, the program started on the scripted platform, and ways to drive real widgets.

#include "desktop/primeira_execucao.h"
#include "gui/janelas.h"
#include "pasta_teste.h"
#include "plataforma_roteirizada.h"

#include <QString>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

class QAbstractButton;
class QLabel;

// Readable QStrings in failure messages.
inline void PrintTo(const QString& texto, std::ostream* saida) {
    *saida << '"' << texto.toStdString() << '"';
}

namespace veldra::testes {

// Answers that make a valid agreement: code, name and an account with its check digit.
RespostasConvenio respostasValidas();

// The bytes of a file.
inline std::string conteudoDe(const std::filesystem::path& arquivo) {
    return leTudo(arquivo);
}
// The lines of a file without their CR LF.
std::vector<std::string> linhasDe(const std::filesystem::path& arquivo);

// Lets the event loop run what is queued (start-up steps, deferred messages).
void processaEventos();

// Makes the window the active one, as the user's click would.
void ativa(QWidget& janela);

template <class T>
T& componente(const QWidget& janela, const char* nome) {
    T* c = janela.findChild<T*>(nome);
    if (c == nullptr) {
        throw std::runtime_error(std::string("no component ") + nome);
    }
    return *c;
}

void clica(const QWidget& janela, const char* botao);

// An agreement name as another program may leave it in the data files: markup and a run of
// blanks that a label must show as they are.
inline constexpr const char* kNomeComMarcacao = "<B>ACME</B>   X";

// The label shows its text as plain text, every character and blank: it is at least as wide
// as the text in its font. Markup taken as rich text, or blanks folded, make it narrower.
::testing::AssertionResult mostraTextoSimples(const QLabel& rotulo);

// Types a text into the focused widget, one key at a time; letters outside ASCII are sent
// with a key event carrying their text.
void digita(QWidget& campo, const QString& texto);

// Logs in on the access screen (Edit1, Edit2): the user name typed and left with Enter, which
// moves the focus to the password, the password typed and left with Enter, and the check's
// deferred message let show.
void entraNoAcesso(QWidget& acesso, const QString& usuario = "KORVEN", const QString& senha = "KORVEN");

class Programa : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Veldra1.bin (the first-run lines, after `ajusta`), an empty Veldra2.bin and Veldra3.bin.
    void criaConvenio(const std::function<void(std::vector<std::string>&)>& ajusta = {});
    void escreve(const std::string& nome, std::string_view conteudo);
    // Starts the program in the folder and lets the access screen run its start-up steps.
    void inicia();
    // Starts the program, logs in and presses "Acessar" once per action; each action runs on
    // the open main window and closes it.
    void acessa(std::initializer_list<std::function<void(JanelaPrincipal&)>> acoes);

    PlataformaRoteirizada m_plataforma;
    const PastaTeste m_pastaTeste;
    const std::filesystem::path m_pasta = m_pastaTeste.caminho();
    std::filesystem::path m_diretorioAnterior;
    std::unique_ptr<Janelas> m_janelas;
};

// A slot line of the parameter file replaced.
void trocaSlot(std::vector<std::string>& linhas, int slot, std::string_view valor);

} // namespace veldra::testes
