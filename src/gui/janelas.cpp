#include "gui/janelas.h"

#include "gui/dialogo_confirmacao.h"
#include "gui/dialogo_data.h"
#include "gui/dialogo_periodo.h"
#include "gui/janela_extrato_cliente.h"
#include "gui/janela_principal.h"
#include "gui/tela_acesso.h"
#include "platform/plataforma.h"

namespace veldra {

Janelas::Janelas(Plataforma& plataforma, std::filesystem::path pastaPrograma)
    : m_form7(std::make_unique<TelaAcesso>(plataforma, m_tabela, pastaPrograma)),
      m_form1(std::make_unique<JanelaPrincipal>(plataforma, m_tabela, pastaPrograma)),
      m_form8(new JanelaExtratoCliente(m_form1.get())), m_form9(std::make_unique<DialogoData>(plataforma)),
      m_form16(std::make_unique<DialogoConfirmacao>(plataforma)),
      m_form30(std::make_unique<DialogoPeriodo>(plataforma)) {
    m_form7->liga(*m_form1, *m_form16);
    m_form1->liga(*m_form8);
}

Janelas::~Janelas() = default;

std::unique_ptr<Janelas> iniciaPrograma(Plataforma& plataforma, const std::filesystem::path& pastaPrograma) {
    if (plataforma.trazOutraInstancia()) {
        return nullptr;
    }
    auto janelas = std::make_unique<Janelas>(plataforma, pastaPrograma);
    janelas->acesso().show();
    return janelas;
}

} // namespace veldra
