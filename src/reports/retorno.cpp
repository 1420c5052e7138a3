/*
 * Turns a bank's return occurrence codes into texts and builds the report that lists the lines of
 * the return log. Numeric codes are looked up in a 101-row array indexed by the code's value.
 * Two-letter codes are looked up in a short list searched in order. textoOcorrencia is the lenient
 * reader that every numeric path ends in, and motivoDoRetorno is a stricter front that passes
 * exact two-digit codes and "BD" to it. Both return a view either of a static table text or of the
 * caller's `buffer`, so that buffer must outlive the view and stay unchanged while the view is in
 * use. montaLogRetorno is separate: it streams log.txt, one line per row, into a single-column
 * table.
 */
#include "reports/retorno.h"

#include "common/cp1252.h"
#include "common/texto.h"
#include "data/arquivos.h"
#include "data/leitor_linhas.h"
#include "reports/formato_texto.h"
#include "reports/pecas.h"

#include <algorithm>
#include <array>

namespace veldra {

namespace {

// Texts of the codes 0 to 100; an empty text means the code has no row.
constexpr std::array<std::string_view, 101> kOcorrencias = {
    std::string_view{},                                       // 00: by the kind of agreement, below
    "Número Remessa Inválido"_w,                              // 01
    "Arquivo sem HEADER"_w,                                   // 02
    "Tipo Registro Invalido"_w,                               // 03
    "Código Banco Inválido"_w,                                // 04
    "Insuficiência de Fundos"_w,                              // 05
    "Tipo Serviço Inválido"_w,                                // 06
    "Código do Convênio Inválido"_w,                          // 07
    "Código da Remessa Inválido"_w,                           // 08
    "Outras Restrições"_w,                                    // 09
    "Tipo de Operação Inválido"_w,                            // 10
    "Agência Inválida"_w,                                     // 11
    "Número da Conta Inválido"_w,                             // 12
    "Número de Lote Inválido"_w,                              // 13
    "Código Segmento Inválido"_w,                             // 14
    "Tipo Movimento Inválido"_w,                              // 15
    "Banco Favorecido Inválido"_w,                            // 16
    "Nome do Favorecido Inválido"_w,                          // 17
    "Seu Número Inválido"_w,                                  // 18
    "Data de Pagamento Inválido"_w,                           // 19
    "Tipo de Moeda Inválido"_w,                               // 20
    "Quantidade de Moeda Inválida"_w,                         // 21
    "Valor de Pagamento Inválido"_w,                          // 22
    "Tipo de Inscrição Inválido"_w,                           // 23
    "Número de Inscrição Inválido"_w,                         // 24
    "Logradouro/Complemento Inválido"_w,                      // 25
    "Num. Local do Favorecido Inválido"_w,                    // 26
    "Código Documento Favorecido Inválido"_w,                 // 27
    "Bairro do Favorecido Inválido"_w,                        // 28
    "Cidade do Favorecido Inválida"_w,                        // 29
    "Num. CEP/Complemento Inválido"_w,                        // 30
    "Estado do Favorecido Inválido"_w,                        // 31
    "Código de Barras Inválido"_w,                            // 32
    "Nome do Cedente Inválido"_w,                             // 33
    "Data de Vencimento Inválida"_w,                          // 34
    "Valor do Título Inválido"_w,                             // 35
    "Qtde Regist. Lote C/Diferença"_w,                        // 36
    "Valor Regist. Lote C/Diferença"_w,                       // 37
    "Lote sem TRAILLER"_w,                                    // 38
    "Remessa sem TRAILLER"_w,                                 // 39
    "Total Registros do TRAILLER Inválido"_w,                 // 40
    "Valor Total Registros do TRAILLER Inválido"_w,           // 41
    "Lote Fora de Seqüência"_w,                               // 42
    "Nome Empresa Inválido"_w,                                // 43
    "Num. Seq. De Registro Inválido"_w,                       // 44
    "Nome do Banco Inválido"_w,                               // 45
    "Data Movimento Inválida"_w,                              // 46
    "Identificação Cliente Empresa Inválido"_w,               // 47
    "Código do Movimento Inválido"_w,                         // 48
    "Tot. Lote no Arq C/Diferença"_w,                         // 49
    "Convênio não Cadastrado"_w,                              // 50
    "Parâmetro Transmissão não Cadastrado"_w,                 // 51
    "Compromisso não Cadastrado"_w,                           // 52
    "Agência Inativa"_w,                                      // 53
    "Agendamento já efetivado"_w,                             // 54
    "Lote sem HEADER"_w,                                      // 55
    "Tipo de Operação Inválido"_w,                            // 56
    "Agência Invalida"_w,                                     // 57
    "Cadastramento Convênio Incompleto"_w,                    // 58
    "Situação Atual Convênio não ativo"_w,                    // 59
    "Conta a Debitar Inexistente no Cadastro de Optantes"_w,  // 60
    "Conta Compromisso Inválida"_w,                           // 61
    "Número do Convênio Inválido"_w,                          // 62
    "Tipo de Compromisso Inválido"_w,                         // 63
    "Número de Compromisso Inválido"_w,                       // 64
    "Mais de 1 TRAILLER na Remessa"_w,                        // 65
    "Remessa com Erro"_w,                                     // 66
    "Data Opção Inválida"_w,                                  // 67
    "Qtde Moeda Lote C/Diferença"_w,                          // 68
    "Optante já cadastrado para este Convênio"_w,             // 69
    "Indicação de Aviso sem endereço"_w,                      // 70
    "Cód. De Barras/Cód. Banco Inválido"_w,                   // 71
    "Cód. De Barras/Cód. Moeda Inválido"_w,                   // 72
    "Cód de Barras/Dígito Verificador Geral Inválido"_w,      // 73
    "Código de Barras/Valor do Título Inválido"_w,            // 74
    std::string_view{},                                       // 75: no row
    "Quantidade de Parcelas Inválida"_w,                      // 76
    "Indicador Bloqueio Parcela Inválido"_w,                  // 77
    "Cadastro de Optantes Inexistente"_w,                     // 78
    "Opção de Aviso sem endereço"_w,                          // 79
    "Opção de Doc/OP sem endereço"_w,                         // 80
    "Conta não Cadastrada"_w,                                 // 81
    "Tipo de Conta Inválido"_w,                               // 82
    "Tipo de Operação diverge de Tipo de Compromisso"_w,      // 83
    "Tipo de Operação diverge com Tipo de Serviço"_w,         // 84
    "Data Cancelamento Expirada"_w,                           // 85
    "Agendamento não Encontrado"_w,                           // 86
    "Valor do débito maior que o valor limite"_w,             // 87
    "Índice Inválido"_w,                                      // 88
    "Data Atual do Compromisso não Ativa"_w,                  // 89
    "Histórico não cadastrado"_w,                             // 90
    "Registro já Existente na Base"_w,                        // 91
    "Forma Parcelamento/Período Inválido"_w,                  // 92
    "Erro no acesso TAB Parâmetro de Optantes"_w,             // 93
    "Convênio não cadastrado na TAB Parâmetro Optantes"_w,    // 94
    "Arquivo com data vencimento inferior a 03 dias úteis"_w, // 95
    "Manutenção de Cadastro"_w,                               // 96
    "Câmara de Compensação Inválida"_w,                       // 97
    std::string_view{},                                       // 98: no row
    "Cancelamento Conforme Solicitado"_w,                     // 99
    "Código DOC Favorecido Inválido"_w,                       // 100
};

// CAIXA's alphanumeric return codes, in code order.
struct CodigoLetra {
    // The code exactly as it must appear in the return; the comparison in motivoDoRetorno is exact
    // and case-sensitive.
    std::string_view codigo;
    std::string_view texto;
};
// Searched linearly by motivoDoRetorno, so the order only affects speed. Two codes may share a
// text, as F2 and F3 do.
constexpr CodigoLetra kCodigosLetra[] = {
    {"AA", "Inclusão de optante não efetuada - cadastro rejeitado pelo cliente"_w},
    {"AB", "Inclusão de optante não efetuada - prazo expirado"_w},
    {"AD", "Código DOC Favorecido Inválido"_w},
    {"B1", "Bloqueio de cadastro solicitado pelo cliente"_w},
    {"C1", "Insuficiência de Fundos - Conta salário com portabilidade"_w},
    {"D1", "Desbloqueio de cadastro solicitado pelo cliente"_w},
    {"DP", "Débito/crédito valor parcial"_w},
    {"F2", "Fora do prazo - Data de remessa x Vencimento"_w},
    {"F3", "Fora do prazo - Data de remessa x Vencimento"_w},
    {"F4", "Fora do prazo - data de validade do optante expirada"_w},
    {"FP", "Fora do prazo - Cadastro do optante x Vencimento"_w},
    {"HE", "Tipo de Serviço Inválido para o Contrato"_w},
    {"L1", "Optante não cadastrado/inexistente"_w},
    {"LD", "Versão leiaute incompatível p/ tipo cadastrado no compromisso"_w},
    {"R1", "Operação/Tipo de conta não ativada para o compromisso"_w},
};

// Accepts only the ASCII digits '0' to '9'. This is the same test textoOcorrencia writes inline.
bool ehDigito(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

// "BD" is checked before the digit scan, because scanning it finds no digits and would fall into
// the unknown-code text with 999.
std::string_view textoOcorrencia(std::string_view codigo, ModoConvenio modo, std::string& buffer) {
    if (codigo == "BD") {
        return "Débito rejeitado, procure a agência"_w;
    }
    // Only the digits count: "05" and "5" are one code, "A1" is 1, and a code without
    // digits is read as 999.
    int numero = 0;
    // Set by any digit. This separates "00", which gives the success text, from a code with no
    // digits at all, which also leaves numero at 0 but must give the unknown text with 999.
    bool temDigito = false;
    for (const char c : codigo) {
        if (c >= '0' && c <= '9') {
            temDigito = true;
            // Capping at 1000 keeps numero from overflowing on long digit runs, and any capped
            // value is over 100, so it falls to the unknown text. For "99999": after three digits
            // numero is 999, then min(9999, 1000) = 1000, and it stays 1000.
            numero = std::min(numero * 10 + (c - '0'), 1000);
        }
    }
    // Any run of zeros counts as 00: "0", "00" and "A0" all give the success text. The text
    // depends only on whether the mode is Folha (credit) or not (debit), and both texts start with
    // a blank.
    if (temDigito && numero == 0) {
        return modo == ModoConvenio::Folha ? " Crédito efetuado com sucesso."_w
                                           : " Débito efetuado com sucesso."_w;
    }
    // Rows 75 and 98 are empty, and so is any value over 100. "75" and "150" therefore both reach
    // the unknown text below instead of indexing out of range or returning an empty view.
    if (temDigito && numero <= 100 && !kOcorrencias[static_cast<std::size_t>(numero)].empty()) {
        return kOcorrencias[static_cast<std::size_t>(numero)];
    }
    // The returned view points into `buffer`. For "150" it reads " Cód. de ocorrência desconhecido
    // (" followed by SoNumeros("150") and ")".
    buffer.assign(" Cód. de ocorrência desconhecido ("_w);
    buffer.append(temDigito ? SoNumeros(codigo) : std::string("999"));
    buffer.push_back(')');
    return buffer;
}

// Unlike textoOcorrencia, this reads the code as written. "A1" and "5" are not mapped to code 1 or
// code 5: both go to the letter search, miss, and give the unknown text with "A1" or "5" inside
// the parentheses.
std::string_view motivoDoRetorno(std::string_view codigo, ModoConvenio modo, std::string& buffer) {
    if (codigo.size() == 2 && ehDigito(codigo[0]) && ehDigito(codigo[1])) {
        const auto numero = static_cast<std::size_t>((codigo[0] - '0') * 10 + (codigo[1] - '0'));
        // Code 0 has an empty table row but must still reach the success text, hence the explicit
        // numero == 0 test. The 00 texts begin with a blank, and this path passes the result
        // through Apara.
        if (numero == 0 || !kOcorrencias[numero].empty()) {
            return Apara(textoOcorrencia(codigo, modo, buffer));
        }
    } else if (codigo == "BD") {
        // The BD text is returned as is; it has no leading blank.
        return textoOcorrencia(codigo, modo, buffer);
    } else {
        for (const auto& c : kCodigosLetra) {
            if (c.codigo == codigo) {
                return c.texto;
            }
        }
    }
    // Reached for two-digit codes without a row (75, 98) and for unmatched letter codes. Unlike
    // the textoOcorrencia form, this text has no leading blank and shows the code as written.
    buffer.assign("Cód. de ocorrência desconhecido ("_w).append(codigo).append(")");
    return buffer;
}

// The view into the local buffer is appended to `linha` before buffer goes out of scope, so the
// caller never holds a dangling view.
void acrescentaMensagemRetorno(std::string& linha, std::string_view codigo, ModoConvenio modo) {
    std::string buffer;
    linha.append(textoOcorrencia(codigo, modo, buffer));
}

// Returns an owned copy, so the result stays valid without any buffer.
std::string MensagemRetorno(std::string_view codigo, ModoConvenio modo) {
    std::string texto;
    acrescentaMensagemRetorno(texto, codigo, modo);
    return texto;
}

namespace {

// A single text column, which LayoutLog reads as v[0].
constexpr ColunaRelatorio kColunasLog[] = {{"Linha", TipoCampo::Texto}};

// The lines as they are.
class LayoutLog final : public LayoutTexto {
public:
    // No header and no item block, so the output shows only the log lines themselves.
    void cabecalho(CorpoRelatorio&, const InfoRelatorio&, const TabelaRelatorio&) const override {}
    // Reads only the first value. Every row must carry at least one value; montaLogRetorno passes
    // exactly one.
    void linha(CorpoRelatorio& corpo, std::span<const Valor> v) const override { corpo.linha(v[0].texto); }
    void itens(CorpoRelatorio&, const InfoRelatorio&, std::span<const ItemRelatorio>) const override {}
};

// A namespace-scope instance, because the table description in montaLogRetorno keeps its address,
// and it must outlive the output.
const LayoutLog kLayoutLog;

} // namespace

// An absent log ends the report with a message and no table. A log that exists but cannot be
// opened or read returns the reader's error through falhou.
DesfechoRelatorio montaLogRetorno(Construcao& c) {
    // The log is looked up in the text folder of the backup folder taken from the parameters.
    const std::filesystem::path log = localizaArquivo(pastaDeTexto(c.parametros.pastaSeguranca()), "log.txt");
    std::error_code ec;
    // The error_code overload keeps a failed status check from throwing; such a failure is treated
    // the same as a missing file.
    if (!std::filesystem::is_regular_file(log, ec)) {
        return DesfechoRelatorio::interrompido(std::string("Não existe arquivo gerado !!"_w));
    }
    auto leitor = c.abre(log);
    if (!leitor) {
        return falhou(leitor.erro());
    }
    // Started only after the log is known to exist and is open. Its return value is what the
    // function returns on success.
    DesfechoRelatorio desfecho = c.inicia("VELDRA 9  - TRATAMENTO DE RETORNO");
    c.saida.tabela({"Log", kColunasLog, &kLayoutLog});
    std::string_view linha;
    // Each line is turned into a Valor and handed to the output within the same iteration, before
    // proxima is called again.
    while (leitor->proxima(linha)) {
        const Valor valor = Valor::deTexto(linha);
        c.saida.linha(std::span(&valor, 1));
    }
    // proxima returning false does not tell end of file from a read error; fimDaLeitura is what
    // reports a failed read.
    if (auto fim = pecas::fimDaLeitura(*leitor); !fim) {
        return falhou(fim.erro());
    }
    return desfecho;
}

} // namespace veldra
