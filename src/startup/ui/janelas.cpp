/*
 * Builds the program's windows once and wires them together; starting checks for a running
 * instance before building anything.
 */
#include "startup/ui/janelas.h"

#include "platform/plataforma.h"
#include "reports/ui/tform1.h"
#include "reports/ui/tform30.h"
#include "reports/ui/tform8.h"
#include "reports/ui/tform9.h"
#include "startup/ui/tform16.h"
#include "startup/ui/tform7.h"

namespace veldra {

// Members initialize in declaration order: m_tabela before the forms that take it, and m_form1
// before m_form8 is parented to it.
Janelas::Janelas(Plataforma& plataforma, std::filesystem::path pastaPrograma)
    : m_form7(std::make_unique<TForm7>(plataforma, m_tabela, pastaPrograma)),
      m_form1(std::make_unique<TForm1>(plataforma, m_tabela, pastaPrograma)),
      m_form8(new TForm8(m_form1.get())), m_form9(std::make_unique<TForm9>()),
      m_form16(std::make_unique<TForm16>(plataforma)), m_form30(std::make_unique<TForm30>()) {
    m_form7->liga(*m_form1, *m_form16);
    m_form1->liga(*m_form8);
}

Janelas::~Janelas() = default;

std::unique_ptr<Janelas> iniciaPrograma(Plataforma& plataforma, const std::filesystem::path& pastaPrograma) {
    // Another instance came forward: nothing is built and null is returned.
    if (plataforma.trazOutraInstancia()) {
        return nullptr;
    }
    auto janelas = std::make_unique<Janelas>(plataforma, pastaPrograma);
    janelas->acesso().show();
    return janelas;
}

} // namespace veldra
