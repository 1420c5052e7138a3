#pragma once

// What the windows need from the desktop: message boxes and prompts, the file dialogs and the
// documents folder, the browser, the clock and the regional date format, showing a window modally, ending the
// program, and the single-instance lookup. The windows receive it in their constructor;
// the program builds PlataformaQt, the tests a scripted stand-in.
//
// Texts cross this interface as Windows-1252 bytes, like every text of the core.

#include "common/data.h"
#include "common/erro.h"
#include "data/gravacao.h"

#include <cstdint>
#include <filesystem>
#include <functional>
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
    // "|" ("Remessa|*.rem|Todos|*.*"); the dialog lists them as "Remessa (*.rem)" and starts
    // on the first. The desktop's own dialog where it has one, otherwise Qt's, in Portuguese,
    // where a full path typed into the name field and Enter picks the file. It opens in
    // `pasta` when that is a folder, otherwise where the dialog last was. Nothing when the
    // user gives up.
    virtual std::optional<std::filesystem::path>
    escolheArquivo(std::string_view titulo, std::string_view filtros, const std::filesystem::path& pasta) = 0;

    // The save-file dialog: its title, one type name and pattern as above ("Planilha|*.xlsx"),
    // and the file offered (a folder and a name, which the user may change). It asks before
    // replacing a file that exists, and a name typed without the type's extension gets it.
    // Nothing when the user gives up.
    virtual std::optional<std::filesystem::path>
    escolheArquivoParaGravar(std::string_view titulo, std::string_view filtro,
                             const std::filesystem::path& sugerido) = 0;

    // The user's documents folder, where the files a user keeps go; the home folder when
    // there is none.
    virtual std::filesystem::path pastaDocumentos() = 0;

    // Opens a page (a report or the questions page) with the desktop's default handler and
    // returns at once, without waiting for the handler. When the desktop cannot open it (no
    // handler, no browser, a browser that refuses to start), the page and `titulo`
    // (Windows-1252, the window title to show it under) go later, from the event loop, to
    // what aoNaoAbrirPagina set; the page file stays where it is. A handler that keeps
    // running while the browser is open has opened the page. Only the newest opening's
    // failure goes there: a failure that comes after a later opening is dropped, as the page
    // file may have been replaced since.
    virtual void abrePagina(const std::filesystem::path& arquivo, std::string_view titulo) = 0;

    // What shows a page the desktop could not open (the program's page window). Nothing set:
    // such a page is not shown.
    using MostraPagina = std::function<void(const std::filesystem::path& arquivo, std::string_view titulo)>;
    void aoNaoAbrirPagina(MostraPagina mostra) { m_mostraPagina = std::move(mostra); }
    // Drops the failures of every opening started so far: their page files are gone (the main
    // window removes its report page as it closes).
    void esqueceAberturas() { ++m_ultimaAbertura; }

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

protected:
    // What an implementation calls as it starts opening a page: the opening's number.
    std::uint64_t numeraAbertura() { return ++m_ultimaAbertura; }

    // What an implementation calls when the desktop could not open the page of opening
    // `abertura`; nothing happens unless it is still the newest.
    void paginaNaoAberta(std::uint64_t abertura, const std::filesystem::path& arquivo,
                         std::string_view titulo) {
        if (abertura == m_ultimaAbertura && m_mostraPagina) {
            m_mostraPagina(arquivo, titulo);
        }
    }

private:
    MostraPagina m_mostraPagina;
    std::uint64_t m_ultimaAbertura = 0;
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
