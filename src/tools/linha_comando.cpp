/*
 * Reads veldra9-relatorio's arguments into either a LinhaComando or an ErroDeUso. A --help or -h
 * anywhere wins first. Otherwise the leading "--" options are read in pairs, then the report name,
 * whose kRelatorios row gives how many words must follow it. Those words land in the
 * PedidoRelatorio field their report uses. Dates are rewritten as dd/mm/yyyy when readable and
 * otherwise kept as typed, in Windows-1252, so later checking can quote them.
 */
#include "tools/linha_comando.h"

#include "common/cp1252.h"
#include "common/data.h"
#include "common/texto.h"

namespace veldra {

// Its list of reports and their arguments follows kRelatorios, so a report added to the table
// needs its line here too.
const std::string_view kAjudaFerramenta =
    R"(Uso: veldra9-relatorio [--pasta PASTA] [--html ARQUIVO] [--texto ARQUIVO] [--csv ARQUIVO]
                         [--xlsx ARQUIVO] [--data-evento DD/MM/AAAA] RELATORIO ARGUMENTOS...

Gera um relatório do VELDRA 9 sem a janela do programa.

Opções:
  --pasta PASTA        pasta do programa, onde está o Veldra1.bin (padrão: a pasta atual);
                       os arquivos de dados são os da pasta do parâmetro 16
  --html ARQUIVO       grava a página completa do relatório em ARQUIVO
  --texto ARQUIVO      grava o texto do relatório (Windows-1252, CR LF) em ARQUIVO
  --csv ARQUIVO        grava as linhas do relatório em CSV (UTF-8, ";" entre os campos,
                       vírgula decimal), como as planilhas brasileiras o abrem
  --xlsx ARQUIVO       grava o relatório como planilha do Excel/LibreOffice (.xlsx)
                       Em --texto, --csv e --xlsx, ARQUIVO "-" é a saída padrão (só em uma
                       delas). As opções podem ir juntas: o relatório é lido uma vez e cada
                       arquivo só aparece, inteiro, quando o relatório termina. Sem nenhuma
                       delas (nem --html), o texto do relatório vai para a saída padrão.
  --data-evento DATA   data do evento (DD/MM/AAAA) mostrada em "Movimento de" por
                       a-gerar-todos (padrão: hoje)
  --help               mostra este texto

Relatórios:
  a-gerar-data DATA       Arquivo a ser Gerado - Por Data (DATA completada como no programa)
  a-gerar-todos           Arquivo a ser Gerado - Todos
  pendentes DE ATE        Lançamentos Pendentes
  movimento DATA          Movimento
  todos DE ATE            Todos lançamentos
  removidos DE ATE        Todos os lançamentos ( Removidos )
  concluidos DE ATE       Lançamentos Concluídos
  rejeitados DE ATE       Lançamentos Rejeitados
  rejeicoes DE ATE        Rejeições por Motivo: os rejeitados por código de retorno e os
                          clientes com duas ou mais rejeições no período
  cliente NOME [--removidos]
                          Lançamentos de um Cliente (só os removidos com --removidos)
  clientes                Clientes
  agencias                Agências
  grupos                  Grupos
  arquivo-gerado ARQUIVO  Arquivo Gerado (remessa FEBRABAN 150 posições)
  arquivo-retorno ARQUIVO Arquivo de Retorno (retorno FEBRABAN 150 posições: respostas do
                          banco, resumo por código e conferência do trailer)
  log                     Último LOG gerado
  lucro DE ATE            Lucro por Cliente
  resumo                  Resumo do convênio hoje: lançamentos a gerar, aguardando retorno,
                          pagos (creditados) e rejeitados, removidos, última remessa e último
                          retorno, pagos e rejeitados dos últimos 12 meses e as maiores
                          rejeições dos últimos 90 dias. Com --csv, as situações.

DATA, DE e ATE no formato DD/MM/AAAA (ou DDMMAAAA). A DATA de a-gerar-data pode vir incompleta
(DDMM, DD/MM, DDMMAA, DD/MM/AA) e é completada como no programa, com o ano atual quando falta.
Uma data que não existe (31/02/2009, 2009-02-01, 99/99/9999) é erro na linha de comando em
todos os relatórios e em --data-evento. As mensagens vão para a saída de erro.
Situação de saída: 0 relatório gerado; 1 o programa mostraria uma mensagem e nenhuma página;
2 erro na linha de comando.
Com SOURCE_DATE_EPOCH definida, "agora" (data e hora da página, data do evento padrão) é esse
instante no fuso horário local.
)";

namespace {

// One row of the report table: the name typed after the options, the report it selects, and how
// many words must follow it.
struct Entrada {
    std::string_view nome;
    TipoRelatorio tipo;
    std::size_t argumentos; // besides --removidos of "cliente"
};

// Names are matched exactly and case-sensitively. For example, "pendentes 01/01/2026" gives one
// word where the row asks for 2, which fails with "Faltam argumentos para pendentes."
constexpr Entrada kRelatorios[] = {
    {"a-gerar-data", TipoRelatorio::AGerarData, 1},
    {"a-gerar-todos", TipoRelatorio::AGerarTodos, 0},
    {"pendentes", TipoRelatorio::Pendentes, 2},
    {"movimento", TipoRelatorio::Movimento, 1},
    {"todos", TipoRelatorio::Todos, 2},
    {"removidos", TipoRelatorio::Removidos, 2},
    {"concluidos", TipoRelatorio::Concluidos, 2},
    {"rejeitados", TipoRelatorio::Rejeitados, 2},
    {"rejeicoes", TipoRelatorio::Motivos, 2},
    {"cliente", TipoRelatorio::Cliente, 1},
    {"clientes", TipoRelatorio::Clientes, 0},
    {"agencias", TipoRelatorio::Agencias, 0},
    {"grupos", TipoRelatorio::Grupos, 0},
    {"arquivo-gerado", TipoRelatorio::ArquivoGerado, 1},
    {"arquivo-retorno", TipoRelatorio::ArquivoRetorno, 1},
    {"log", TipoRelatorio::Log, 0},
    {"lucro", TipoRelatorio::Lucro, 2},
    {"resumo", TipoRelatorio::Resumo, 0},
};

// A date argument as dd/mm/yyyy: blanks around it are ignored, and d/m/yyyy and ddmmyyyy are
// taken too; one that is no date, as typed.
std::string dataDoArgumento(std::string_view argumento) {
    // lerData takes the slash forms (05/01/2006, 5/1/2006). leDataValida adds ddmmyyyy, so
    // "05012006", which lerData refuses, still comes out as 05/01/2006.
    const std::string_view t = Apara(argumento);
    auto data = lerData(t);
    if (!data) {
        data = leDataValida(t);
    }
    // A text that is no date is returned untrimmed and only converted, so "31/02/2009" stays
    // "31/02/2009" for the later date check to name.
    return data ? formataData(*data) : deUtf8(argumento);
}

} // namespace

std::variant<LinhaComando, ErroDeUso> leLinhaComando(const std::vector<std::string>& argumentos) {
    LinhaComando linha;
    PedidoRelatorio& p = linha.pedido;
    // This scan comes before any other check, so "--xyz --help" gives help rather than "Opção
    // desconhecida". The returned line then holds only ajuda = true and defaults.
    for (const auto& a : argumentos) {
        if (a == "--help" || a == "-h") {
            linha.ajuda = true;
            return linha;
        }
    }
    std::size_t i = 0;
    // Options are read only before the report name. A later one counts as a report argument, so
    // "clientes --html a.html" fails with "Argumento a mais para clientes: --html."
    while (i < argumentos.size() && argumentos[i].starts_with("--")) {
        const std::string& opcao = argumentos[i];
        // "--removidos" placed before the name ends up here as an unknown option, since it is
        // taken only after "cliente".
        if (opcao != "--pasta" && opcao != "--html" && opcao != "--texto" && opcao != "--csv" &&
            opcao != "--xlsx" && opcao != "--data-evento") {
            return ErroDeUso{"Opção desconhecida: " + opcao + "."};
        }
        // The next word is taken as the value whatever it is, so "--html --pasta" sets html to
        // "--pasta".
        if (i + 1 >= argumentos.size()) {
            return ErroDeUso{"Falta o valor da opção " + opcao + "."};
        }
        const std::string& valor = argumentos[i + 1];
        i += 2;
        // A repeated option overwrites the earlier one, so the last value given wins.
        if (opcao == "--pasta") {
            linha.pasta = valor;
        } else if (opcao == "--html") {
            linha.html = std::filesystem::path(valor);
        } else if (opcao == "--texto") {
            linha.texto = std::filesystem::path(valor);
        } else if (opcao == "--csv") {
            linha.csv = std::filesystem::path(valor);
        } else if (opcao == "--xlsx") {
            linha.xlsx = std::filesystem::path(valor);
        } else {
            // Only normalized here; an impossible date passes through as typed and is refused
            // later.
            p.dataEvento = dataDoArgumento(valor);
        }
    }
    // An option that was not given compares unequal to "-" and adds 0. "--texto - --csv -" sums to
    // 2 and is refused.
    const int naSaidaPadrao = (linha.texto == "-") + (linha.csv == "-") + (linha.xlsx == "-");
    if (naSaidaPadrao > 1) {
        return ErroDeUso{"Só uma das saídas --texto, --csv e --xlsx pode ser a saída padrão (-)."};
    }
    if (i >= argumentos.size()) {
        return ErroDeUso{"Falta o nome do relatório."};
    }
    const std::string& nome = argumentos[i++];
    const Entrada* entrada = nullptr;
    // The table's names are all distinct, so at most one row matches.
    for (const auto& e : kRelatorios) {
        if (e.nome == nome) {
            entrada = &e;
        }
    }
    if (entrada == nullptr) {
        return ErroDeUso{"Relatório desconhecido: " + nome + "."};
    }
    p.tipo = entrada->tipo;
    std::vector<std::string> resto;
    for (; i < argumentos.size(); ++i) {
        // For cliente, --removidos may stand before or after NOME and is left out of the count.
        // For every other report it is an ordinary word, so it usually ends up as the extra
        // argument.
        if (p.tipo == TipoRelatorio::Cliente && argumentos[i] == "--removidos") {
            p.removidos = true;
        } else {
            resto.push_back(argumentos[i]);
        }
    }
    if (resto.size() < entrada->argumentos) {
        return ErroDeUso{"Faltam argumentos para " + nome + "."};
    }
    if (resto.size() > entrada->argumentos) {
        // The first surplus word is quoted: "movimento 01/02/2026 x" gives "Argumento a mais para
        // movimento: x."
        return ErroDeUso{"Argumento a mais para " + nome + ": " + resto[entrada->argumentos] + "."};
    }
    // At this point resto holds exactly the row's count of words. Reading resto[0] and resto[1]
    // therefore relies on each type that usaPeriodo accepts having 2 in kRelatorios.
    if (usaPeriodo(p.tipo)) {
        p.de = dataDoArgumento(resto[0]);
        p.ate = dataDoArgumento(resto[1]);
    } else if (p.tipo == TipoRelatorio::Movimento) {
        p.data = dataDoArgumento(resto[0]);
    } else if (p.tipo == TipoRelatorio::AGerarData) {
        // Only converted, not read as a date, because this date may be incomplete (1502, 15/02/09)
        // and is completed later with the current year.
        p.data = deUtf8(resto[0]);
    } else if (p.tipo == TipoRelatorio::Cliente) {
        // Converted so the name compares in the same Windows-1252 bytes as the client records.
        p.cliente = deUtf8(resto[0]);
    } else if (p.tipo == TipoRelatorio::ArquivoGerado || p.tipo == TipoRelatorio::ArquivoRetorno) {
        // The file path is kept as the terminal handed it, with no conversion.
        p.arquivo = resto[0];
    }
    // Reports without arguments reach here with only tipo set in the request.
    return linha;
}

} // namespace veldra
