#pragma once

// The program's six windows, each created once, hidden, in a fixed order: access screen,
// main window, client statement, date dialog, confirmation dialog, date-range dialog.

#include "data/parametros.h"

#include <filesystem>
#include <memory>

namespace veldra {

class Plataforma;
class TForm1;
class TForm7;
class TForm8;
class TForm9;
class TForm16;
class TForm30;

class Janelas final {
public:
    Janelas(Plataforma& plataforma, std::filesystem::path pastaPrograma);
    ~Janelas();
    Janelas(const Janelas&) = delete;
    Janelas& operator=(const Janelas&) = delete;

    TabelaParametros& parametros() { return m_tabela; }
    TForm7& acesso() { return *m_form7; }
    TForm8& extrato() { return *m_form8; }

private:
    TabelaParametros m_tabela;
    std::unique_ptr<TForm7> m_form7;
    std::unique_ptr<TForm1> m_form1;
    TForm8* m_form8; // a child window of the main window, which deletes it
    std::unique_ptr<TForm9> m_form9;
    std::unique_ptr<TForm16> m_form16;
    std::unique_ptr<TForm30> m_form30;
};

// The program: unless another program's "TMainForm"/"Tenvoral.exe" window was brought to the
// front, creates the windows and shows the access screen; nothing when it was.
std::unique_ptr<Janelas> iniciaPrograma(Plataforma& plataforma, const std::filesystem::path& pastaPrograma);

} // namespace veldra
