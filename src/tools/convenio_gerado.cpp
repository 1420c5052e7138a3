/*
 * Builds the lines of a generated agreement's parameter, client and entry files from Convenio,
 * Cliente and Lancamento values. Clients made by novoCliente draw from the same agency and group
 * tables that linhasParametros lists. An entry's line reads its client through the Lancamento's
 * pointer, so the clients must outlive the entries written from them.
 */
#include "tools/convenio_gerado.h"

#include "common/cp1252.h"
#include "common/dv_conta.h"
#include "common/texto.h"
#include "data/parametros.h"
#include "tools/calendario.h"

namespace veldra::gerador {

namespace {

constexpr std::string_view kGrupos[] = {"GRUPO01", "GRUPO02", "GRUPO03", "GRUPO04"};
constexpr std::string_view kAgencias[] = {"0104", "0230", "1890", "3100"};

} // namespace

std::string numero(std::uint64_t n, std::size_t largura) {
    return ZerosEsquerda(std::to_string(n), largura);
}

std::vector<std::string> linhasParametros(const Convenio& convenio, std::string_view textoPasta) {
    const std::string pasta(textoPasta);
    const std::string quinze = "010400100012345";
    // The seventeen values fill slots 01 to 17 in order. The folder text is joined with no
    // separator, so slots 01 to 04 name paths inside the folder only when textoPasta ends with
    // one.
    const std::string valores[] = {pasta + "remessa/",
                                   pasta + "retorno/",
                                   pasta + "seguranc/",
                                   pasta + "caixa.bat",
                                   std::string(convenio.codigo),
                                   std::string(convenio.nome),
                                   numero(static_cast<std::uint64_t>(convenio.ultimoNsa), 6),
                                   formataData(convenio.ultimaRemessa),
                                   "0",
                                   "DEB AUTOMAT",
                                   quinze + DvConta(quinze),
                                   "04",
                                   "000000",
                                   "000000",
                                   "KORVEN",
                                   pasta,
                                   "25"};
    std::vector<std::string> linhas;
    for (int slot = 1; slot <= 30; ++slot) {
        // Slots 18 to 30 all hold "00".
        linhas.push_back(linhaSlot(slot, slot <= 17 ? valores[slot - 1] : std::string("00")));
    }
    // These agency codes are the four of kAgencias, so every client's account starts with a listed
    // agency.
    linhas.push_back(std::string("98:0104AGÊNCIA CENTRO"_w));
    linhas.push_back(std::string("98:0230AGÊNCIA SÃO JOSÉ"_w));
    linhas.push_back("98:1890AGENCIA PRAIA");
    linhas.push_back("98:3100AGENCIA NORTE");
    linhas.push_back(std::string("99:GRUPO01   FUNCIONÁRIOS"_w));
    linhas.push_back("99:GRUPO02   ASSOCIADOS");
    linhas.push_back("99:GRUPO03   CONTRIBUINTES");
    // GRUPO04 is listed with no description.
    linhas.push_back("99:GRUPO04");
    return linhas;
}

Cliente novoCliente(std::string nome, std::uint64_t indice, Aleatorio& aleatorio) {
    std::string quinze(kAgencias[aleatorio.ate(std::size(kAgencias))]);
    quinze += aleatorio.chance(80) ? "001" : "013";
    // Each index owns the numbers from 10000 + 7 × indice upward; index 3, for example, starts at
    // 10021. This keeps clients' account numbers apart while the draw stays below 7.
    quinze += numero(10000 + indice * 7 + aleatorio.ate(7), 8);
    // The identification is the line number, so index 0 gives CLI0000001, and the groups go in
    // turn, so index 5 takes GRUPO02.
    return Cliente{std::move(nome), quinze + DvConta(quinze), "CLI" + numero(indice + 1, 7),
                   kGrupos[indice % std::size(kGrupos)]};
}

std::string linhaCliente(const Cliente& c) {
    std::string s;
    acrescentaAlinhaEsquerda(s, c.nome, 40);
    s.append(c.conta);
    acrescentaAlinhaEsquerda(s, c.identificacao, 25);
    s.append(c.grupo);
    return s;
}

std::string linhaLancamento(const Lancamento& l, std::uint64_t sequencia) {
    std::string s;
    s.reserve(132);
    acrescentaAlinhaEsquerda(s, l.cliente->nome, 40);
    s.append(formataData(l.data)).append(l.cliente->conta).append(l.valor);
    acrescentaAlinhaEsquerda(s, l.cliente->identificacao, 25);
    s.push_back(l.soma);
    s.push_back(' ');
    s.append(l.codigo);
    // Columns so far: name 1-40, date 41-50, account 51-66, amount 67-76, identification 77-101,
    // soma 102 and code 104-105. The next 11 columns are blank for an entry with no answer, else
    // they hold the return date in 8 digits and three spaces.
    s.append(l.codigo == "  " ? std::string(11, ' ') : numero(dataNumerica(l.retorno), 8) + "   ");
    // The NSA (117-122) and the sequence (123-130) close the 130 characters.
    s.append(l.nsa).append(numero(sequencia, 8));
    return s;
}

} // namespace veldra::gerador
