#pragma once

#include "platform/plataforma.h"

#include <QString>
#include <memory>

class QCoreApplication;
class QObject;
class QTranslator;

namespace veldra {

// The desktop as Qt offers it. Dialogs open over the window that is active at the time (over
// the modal window, unless the active one is a window of its own).
class PlataformaQt final : public Plataforma {
public:
    PlataformaQt();
    // Stops the shells of the openings still under way (a browser they started stays open).
    ~PlataformaQt() override;
    PlataformaQt(const PlataformaQt&) = delete;
    PlataformaQt& operator=(const PlataformaQt&) = delete;

    void mensagem(std::string_view texto) override;
    std::string entrada(std::string_view titulo, std::string_view pergunta, std::string_view padrao) override;
    std::optional<std::filesystem::path> escolheArquivo(std::string_view titulo, std::string_view filtros,
                                                        const std::filesystem::path& pasta) override;
    // Qt's dialog in Portuguese (the desktop's own where it has one), over the active window.
    std::optional<std::filesystem::path>
    escolheArquivoParaGravar(std::string_view titulo, std::string_view filtro,
                             const std::filesystem::path& sugerido) override;
    // QStandardPaths' documents folder when it exists; it is not created.
    std::filesystem::path pastaDocumentos() override;
    // Runs "xdg-open <arquivo>" without waiting for it; an exit status other than 0 (3: no
    // method available, 4: the browser failed) or xdg-open missing (127) is a page not opened.
    void abrePagina(const std::filesystem::path& arquivo, std::string_view titulo) override;
    void exibeModal(QWidget& janela) override;
    Data hoje() override;
    std::string horaAtual() override;
    std::string padraoDataCurta() override;
    void encerraPrograma() override;
    bool trazOutraInstancia() override;

private:
    // The parent of the processes of the page openings under way.
    std::unique_ptr<QObject> m_aberturas;
};

// "Remessa|*.rem|Todos|*.*" as Qt's file dialog takes it: "Remessa (*.rem);;Todos (*.*)".
QString filtrosQt(std::string_view filtros);

// Qt's own texts (its dialogs' buttons and labels) in Brazilian Portuguese, from the
// translations the system keeps: the translator installed, owned by `aplicacao`; nothing
// when the translations are not there.
QTranslator* traduzQt(QCoreApplication& aplicacao);

} // namespace veldra
