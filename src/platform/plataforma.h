#pragma once

// What the windows need from the desktop: message boxes and prompts, the file dialog, the
// browser, the clock and the regional date format, showing a window modally, ending the
// program, and the single-instance lookup. The windows receive it in their constructor;
// the program builds PlataformaQt, the tests a scripted stand-in.
//
// Texts cross this interface as Windows-1252 bytes, like every text of the core.

#include "common/data.h"
#include "common/erro.h"
#include "data/gravacao.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

class QWidget;

namespace veldra {

class Plataforma {
public:
    virtual ~Plataforma() = default;

    // A modal message box with one OK button; "\r" in the text is a line break.
    virtual void mensagem(std::string_view texto) = 0;

    // The modal one-line input dialog with a title, a prompt and a field holding `padrao`:
    // the field's text on OK, `padrao` on Cancel or when the dialog is closed.
    virtual std::string entrada(std::string_view titulo, std::string_view pergunta,
                                std::string_view padrao) = 0;

    // The open-file dialog. `filtros` pairs a type name with its pattern, all separated by
    // "|" ("Remessa|*.rem|Todos|*.*"). Nothing when the user gives up.
    virtual std::optional<std::filesystem::path> escolheArquivo(std::string_view titulo,
                                                                std::string_view filtros) = 0;

    // Opens a file (a report or help page) with the desktop's default handler. Whether the
    // handler could be started is not reported.
    virtual void abrePagina(const std::filesystem::path& arquivo) = 0;

    // Shows the window modally and returns when it has been hidden or closed.
    virtual void exibeModal(QWidget& janela) = 0;

    // Today's date and the current time (hh:mm:ss, 24-hour clock).
    virtual Data hoje() = 0;
    virtual std::string horaAtual() = 0;

    // The regional short-date pattern, in Qt's letters (dd/MM/yyyy for pt_BR).
    virtual std::string padraoDataCurta() = 0;

    // Asks the message loop to stop: the program ends.
    virtual void encerraPrograma() = 0;

    // Called by every rewrite of a file, once the work file is on disk and before it takes
    // the old file's name; a false answer makes the rewrite fail there, as a crash or a
    // refused rename would. The real file system always lets the rename go on.
    virtual AntesDeRenomear antesDeRenomear() { return {}; }

    // Looks for the top-level window of another program of class "TMainForm" titled
    // "Tenvoral.exe"; when there is one, brings it to the front and returns true.
    virtual bool trazOutraInstancia() = 0;
};

// True when the step succeeded; otherwise its error is shown in a message box.
template <class T>
bool passou(Plataforma& plataforma, const Resultado<T>& resultado) {
    if (!resultado) {
        plataforma.mensagem(resultado.erro().mensagem());
    }
    return static_cast<bool>(resultado);
}

} // namespace veldra
