#pragma once

// The program's windows, each created once, hidden, in a fixed order: access screen, main
// window, client statement, date dialog, confirmation dialog, date-range dialog; then the
// page window, which shows a page the desktop could not open; then the commands over the last
// report's data, which make the table window when it is first asked for.

#include "data/parametros.h"

#include <filesystem>
#include <functional>
#include <memory>

namespace veldra {

class Plataforma;
class JanelaPrincipal;
class TelaAcesso;
class JanelaExtratoCliente;
class DialogoData;
class DialogoConfirmacao;
class DialogoPeriodo;
class JanelaPagina;
class ComandosDados;

class Janelas final {
public:
    Janelas(Plataforma& plataforma, std::filesystem::path pastaPrograma);
    ~Janelas();
    Janelas(const Janelas&) = delete;
    Janelas& operator=(const Janelas&) = delete;

    TabelaParametros& parametros() { return m_tabela; }
    TelaAcesso& acesso() { return *m_acesso; }
    JanelaExtratoCliente& extrato() { return *m_extrato; }
    JanelaPagina& pagina() { return *m_pagina; }
    ComandosDados& dados() { return *m_dados; }

private:
    Plataforma& m_plataforma;
    TabelaParametros m_tabela;
    std::unique_ptr<TelaAcesso> m_acesso;
    std::unique_ptr<JanelaPrincipal> m_principal;
    JanelaExtratoCliente* m_extrato; // a child window of the main window, which deletes it
    std::unique_ptr<DialogoData> m_data;
    std::unique_ptr<DialogoConfirmacao> m_confirmacao;
    std::unique_ptr<DialogoPeriodo> m_periodo;
    JanelaPagina* m_pagina; // a child window of the main window, which deletes it
    std::unique_ptr<ComandosDados> m_dados;
};

// The program: unless another program's "TMainForm"/"Tenvoral.exe" window was brought to the
// front, makes the program folder ready with `preparaPasta` (when given) and, when it is,
// creates the windows and shows the access screen. Nothing when the other window was found or
// the folder is not ready (`preparaPasta` has told the user why).
std::unique_ptr<Janelas> iniciaPrograma(Plataforma& plataforma, const std::filesystem::path& pastaPrograma,
                                        const std::function<bool()>& preparaPasta = {});

} // namespace veldra
