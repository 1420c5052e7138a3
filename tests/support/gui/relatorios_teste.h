#pragma once

// What the tests of the reports share: the demo agreement written into the program's folder,
// the menu driven as the user drives it, the date dialogs typed into, and the batch tool
// veldra9-relatorio run as a process at the scripted platform's "now", for its page.

#include "ambiente.h"

#include <QString>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

class QComboBox;
class QWidget;

namespace veldra::testes {

// What the batch tool did: its exit status, its page (empty when it wrote none) and its
// messages (UTF-8, one a line).
struct PaginaFerramenta {
    int status = -1;
    std::string pagina;
    std::string mensagens;
};

// The program's messages as the batch tool prints them: "\r" as line breaks, each message
// ended by a line feed.
std::string comoNaFerramenta(const std::vector<std::string>& mensagens);

// Two pages, byte for byte; on a difference, the first line that differs.
::testing::AssertionResult mesmosBytes(const std::string& esperado, const std::string& visto);

class Relatorios : public Programa {
protected:
    // The demo agreement dated on the scripted platform's today: clients (two of one name),
    // entries, removed entries, the return log and a remittance file. A payroll agreement when
    // `folha`.
    void geraDemo(bool folha = false);

    // veldra9-relatorio --pasta <program folder> --html <a folder of its own>/Relatorio.html
    // followed by `argumentos` (UTF-8), at the scripted "now" (SOURCE_DATE_EPOCH, TZ=UTC).
    PaginaFerramenta ferramenta(const std::vector<std::string>& argumentos);

    // The report page the program wrote, as it is now.
    std::string paginaPrograma() const { return conteudoDe(m_pasta / "Relatorio.html"); }
};

// Opens the menu "&Relatórios" with a click on the menu bar and clicks the item.
void escolheNoMenu(QWidget& janela, const char* item);

// A report asked for from the main window as the user asks for it.
struct ComandoMenu {
    const char* item;              // the menu item's object name
    Qt::Key atalho;                // Ctrl + this key; Qt::Key_unknown: a click in the menu
    std::vector<QString> digitado; // typed into the dialog: one date, or the two of a period
};

// Gives the command: the typing into its dialog scripted, `arquivo` scripted as the file
// picked in the file dialog when there is one, then Ctrl + its key or a click on its item.
void executaComando(PlataformaRoteirizada& plataforma, QWidget& janela, const ComandoMenu& comando,
                    const std::optional<std::filesystem::path>& arquivo = std::nullopt);

// Picks item `indice` of the drop-down list with the keyboard, as the user does: Home, then
// Down until it.
void escolheNaLista(QComboBox& lista, int indice);
// Picks the first item that begins with `inicio` (the client file's names are filled to 40)
// the same way.
void escolheNaLista(QComboBox& lista, const QString& inicio);

// The date dialog's action: the date typed over its field, Enter (to "OK"), Enter (presses it).
std::function<void(QWidget&)> digitaData(const QString& data);

// The date-range dialog's action: both dates typed, each followed by Enter, then Enter on "OK".
std::function<void(QWidget&)> digitaPeriodo(const QString& inicio, const QString& fim);

} // namespace veldra::testes
