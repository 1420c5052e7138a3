#pragma once

#include "platform/plataforma.h"

#include <QString>

namespace veldra {

// The desktop as Qt offers it. Dialogs open over the window that is active at the time.
class PlataformaQt final : public Plataforma {
public:
    void mensagem(std::string_view texto) override;
    std::string entrada(std::string_view titulo, std::string_view pergunta, std::string_view padrao) override;
    std::optional<std::filesystem::path> escolheArquivo(std::string_view titulo,
                                                        std::string_view filtros) override;
    void abrePagina(const std::filesystem::path& arquivo) override;
    void exibeModal(QWidget& janela) override;
    Data hoje() override;
    std::string horaAtual() override;
    std::string padraoDataCurta() override;
    void encerraPrograma() override;
    bool trazOutraInstancia() override;
};

// "Remessa|*.rem|Todos|*.*" as Qt's file dialog takes it: "Remessa (*.rem);;Todos (*.*)".
QString filtrosQt(std::string_view filtros);

} // namespace veldra
