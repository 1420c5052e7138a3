#pragma once

// The platform of the GUI tests: prompts and modal windows are answered from a script, and
// everything the program shows or asks for is recorded. A prompt or a modal window that
// nobody scripted fails the test. Texts are kept and given in UTF-8 for readable tests.

#include "platform/plataforma.h"

#include <QObject>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace veldra::testes {

class PlataformaRoteirizada final : public Plataforma {
public:
    ~PlataformaRoteirizada() override;

    // The next input dialog returns this text, as if typed and confirmed with OK.
    void respondeEntrada(std::string textoUtf8);
    // The next input dialog is cancelled: it returns its default text.
    void cancelaEntrada();
    // The next window shown modally runs `acao` once on view; the action must close it.
    void aoExibir(std::function<void(QWidget&)> acao);
    // The next file dialog picks this file, or is cancelled (nothing).
    void respondeArquivo(std::optional<std::filesystem::path> arquivo);
    // The next save-file dialog gives this file, or is cancelled (nothing).
    void respondeArquivoParaGravar(std::optional<std::filesystem::path> arquivo);

    Data hojeFixo{2026, 12, 7};
    std::string horaFixa = "14:05:33";
    std::string padraoData = "dd/MM/yyyy";
    bool outraInstancia = false;
    // The desktop cannot open pages: each one goes, from the event loop, to what shows a
    // page the desktop could not open (the page window).
    bool paginasNaoAbrem = false;
    // How long the desktop takes to tell that it could not open a page.
    int msAteNaoAbrir = 0;

    // Runs as each message box would show, with its text; the window behind it is as the
    // user would see it then.
    std::function<void(const std::string&)> aoMostrarMensagem;

    // Every rewrite of a file asks this once its work file is on disk; a false answer makes
    // the rewrite fail before the rename. Empty: every rewrite goes through.
    AntesDeRenomear renomeacao;

    std::vector<std::string> mensagens; // UTF-8, "\r" kept
    std::vector<std::string> entradas;  // the titles of the prompts, in order
    std::vector<std::string> modais;    // the object names of the windows shown modally
    std::vector<std::filesystem::path> paginas;
    std::vector<std::string> titulosPaginas; // UTF-8
    int janelasTrazidas = 0;
    bool encerrado = false;
    std::vector<std::string> dialogosArquivo;         // title and filters of each file dialog, UTF-8, "|"
    std::vector<std::filesystem::path> pastasArquivo; // the folder each file dialog opens in
    // Title, filter and the file offered of each save-file dialog, UTF-8, "|" between them.
    std::vector<std::string> dialogosGravar;
    // The user's documents folder.
    std::filesystem::path documentos = std::filesystem::temp_directory_path();

    void mensagem(std::string_view texto) override;
    std::string entrada(std::string_view titulo, std::string_view pergunta, std::string_view padrao) override;
    std::optional<std::filesystem::path> escolheArquivo(std::string_view titulo, std::string_view filtros,
                                                        const std::filesystem::path& pasta) override;
    std::optional<std::filesystem::path>
    escolheArquivoParaGravar(std::string_view titulo, std::string_view filtro,
                             const std::filesystem::path& sugerido) override;
    std::filesystem::path pastaDocumentos() override { return documentos; }
    void abrePagina(const std::filesystem::path& arquivo, std::string_view titulo) override;
    void exibeModal(QWidget& janela) override;
    Data hoje() override { return hojeFixo; }
    std::string horaAtual() override { return horaFixa; }
    std::string padraoDataCurta() override { return padraoData; }
    void encerraPrograma() override { encerrado = true; }
    bool trazOutraInstancia() override;
    AntesDeRenomear antesDeRenomear() override { return renomeacao; }

private:
    // What the pages that fail wait on: gone with the platform, their failure goes too.
    std::unique_ptr<QObject> m_contexto = std::make_unique<QObject>();
    std::deque<std::optional<std::string>> m_entradas; // nothing: Cancel
    std::deque<std::function<void(QWidget&)>> m_acoes;
    std::deque<std::optional<std::filesystem::path>> m_arquivos;
    std::deque<std::optional<std::filesystem::path>> m_arquivosGravar;
};

} // namespace veldra::testes
