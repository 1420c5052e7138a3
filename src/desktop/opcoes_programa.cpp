/*
 * Reads the desktop program's arguments into OpcoesPrograma, or into a message for the first wrong
 * one, and holds the help text. Help comes before everything else. When --help or -h appears
 * anywhere, leOpcoesPrograma returns at once with ajuda set and leaves the other arguments unread,
 * so "--bogus --help" still shows help rather than an error.
 */
#include "desktop/opcoes_programa.h"

#include <algorithm>

namespace veldra {

const std::string_view kAjudaPrograma =
    R"(Uso: veldra9 [--pasta PASTA] [--demo]

Abre o VELDRA 9, o programa de relatórios do convênio de débito automático ou de folha de
pagamento com a CAIXA.

Opções:
  --pasta PASTA   pasta do programa, onde ficam o Veldra1.bin e as páginas dos relatórios e,
                  no primeiro uso, os arquivos do convênio; é criada se não existir
  --demo          antes de abrir, grava na pasta um convênio de exemplo (usuário KORVEN,
                  senha KORVEN); recusado numa pasta que já tem um convênio
  --help          mostra este texto

Sem --pasta vale a pasta da variável de ambiente VELDRA9_PASTA. Sem as duas, a pasta do
programa é a pasta onde está o executável, ou ~/veldra9 quando o programa está instalado no
sistema (em /usr/bin, por exemplo), onde ele não pode gravar.
)";

bool pedeAjuda(const std::vector<std::string>& argumentos) {
    return std::any_of(argumentos.begin(), argumentos.end(),
                       [](const std::string& a) { return a == "--help" || a == "-h"; });
}

std::variant<OpcoesPrograma, OpcaoInvalida> leOpcoesPrograma(const std::vector<std::string>& argumentos) {
    OpcoesPrograma opcoes;
    opcoes.ajuda = pedeAjuda(argumentos);
    if (opcoes.ajuda) {
        return opcoes;
    }
    // Options may come in any order. A repeated --demo is accepted, and a second --pasta replaces
    // the folder of the first.
    for (std::size_t i = 0; i < argumentos.size(); ++i) {
        const std::string& a = argumentos[i];
        if (a == "--demo") {
            opcoes.demo = true;
        } else if (a == "--pasta") {
            // "--pasta --demo" lacks its folder: no folder name begins with "-" here.
            if (i + 1 >= argumentos.size() || argumentos[i + 1].empty() ||
                argumentos[i + 1].starts_with("-")) {
                return OpcaoInvalida{"Falta a pasta da opção --pasta."};
            }
            // The pre-increment consumes the folder name, so the loop does not read it again as an
            // argument of its own.
            opcoes.pasta = argumentos[++i];
        } else if (a.starts_with("-")) {
            return OpcaoInvalida{"Opção desconhecida: " + a + "."};
        } else {
            // Any plain word not taken by --pasta is refused, since no option takes a positional
            // argument.
            return OpcaoInvalida{"Argumento a mais: " + a + "."};
        }
    }
    return opcoes;
}

} // namespace veldra
