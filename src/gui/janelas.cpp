/*
 * Builds every window once, in the order of Janelas's members, and wires them to one another
 * before any is shown. The platform's handler for pages the desktop could not open is installed
 * here and removed in the destructor. iniciaPrograma decides whether the windows are built at all.
 */
#include "gui/janelas.h"

#include "gui/comandos_dados.h"
#include "gui/dialogo_confirmacao.h"
#include "gui/dialogo_data.h"
#include "gui/dialogo_periodo.h"
#include "gui/janela_extrato_cliente.h"
#include "gui/janela_pagina.h"
#include "gui/janela_principal.h"
#include "gui/tela_acesso.h"
#include "platform/plataforma.h"

namespace veldra {

// Members are initialised in declaration order, not this list's order: m_tabela precedes every
// window that takes it, and m_dados comes last because it takes the main and page windows.
Janelas::Janelas(Plataforma& plataforma, std::filesystem::path pastaPrograma)
    : m_plataforma(plataforma), m_acesso(std::make_unique<TelaAcesso>(plataforma, m_tabela, pastaPrograma)),
      m_principal(std::make_unique<JanelaPrincipal>(plataforma, m_tabela, pastaPrograma)),
      m_extrato(new JanelaExtratoCliente(plataforma, m_tabela, pastaPrograma, m_principal.get())),
      m_data(std::make_unique<DialogoData>(plataforma)),
      m_confirmacao(std::make_unique<DialogoConfirmacao>(plataforma)),
      m_periodo(std::make_unique<DialogoPeriodo>(plataforma)),
      m_pagina(new JanelaPagina(plataforma, m_principal.get())),
      m_dados(std::make_unique<ComandosDados>(plataforma, m_tabela, *m_principal, *m_pagina)) {
    m_acesso->liga(*m_principal, *m_confirmacao);
    m_principal->liga(*m_extrato, *m_data, *m_periodo);
    m_principal->ligaDados(*m_dados);
    m_extrato->ligaDados(*m_dados);
    m_pagina->ligaDados(*m_dados);
    m_plataforma.aoNaoAbrirPagina([this](const std::filesystem::path& pagina, std::string_view titulo) {
        m_pagina->defineRelatorio(m_dados->relatorioDaPagina(pagina));
        m_pagina->mostra(pagina, titulo);
    });
}

Janelas::~Janelas() {
    // The handler's lambda captures this, so it is replaced with an empty one before the windows
    // it reaches are destroyed.
    m_plataforma.aoNaoAbrirPagina({});
}

std::unique_ptr<Janelas> iniciaPrograma(Plataforma& plataforma, const std::filesystem::path& pastaPrograma,
                                        const std::function<bool()>& preparaPasta) {
    // Short-circuit: preparaPasta runs only when no other instance answered, and an empty function
    // counts as a ready folder.
    if (plataforma.trazOutraInstancia() || (preparaPasta && !preparaPasta())) {
        return nullptr;
    }
    auto janelas = std::make_unique<Janelas>(plataforma, pastaPrograma);
    janelas->acesso().show();
    return janelas;
}

} // namespace veldra
