#pragma once

// Pieces shared by the report bodies: rules, the agreement line, the total line, the detail
// lines of entries, the period test. Internal to the reports.

#include "common/cp1252.h"
#include "common/data.h"
#include "common/dinheiro.h"
#include "data/leitor_linhas.h"
#include "data/parametros.h"
#include "data/registros.h"
#include "reports/corpo.h"
#include "reports/dados_relatorio.h"
#include "reports/relatorio.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace veldra::pecas {

inline constexpr std::string_view kSemLancamentos = "Não existem lançamentos cadastrados "_w;
inline constexpr std::string_view kSemPeriodo = "Não foi selecionado uma data válida !!!!"_w;
inline constexpr std::string_view kLancamentosPonto = " lançamentos. "_w;

// A rule of `vezes` copies of one character.
std::string_view regua(char c, std::size_t vezes);

// First six characters of slot 05, " - ", slot 06.
std::string linhaConvenio(const InfoRelatorio& info);

// `rotulo` followed by the exact total: "Total  R$ 1.234.567,89".
std::string linhaTotal(std::string_view rotulo, Centavos total);

void acrescentaNumero(std::string& linha, std::uint64_t n);

// The count an item holds.
inline std::uint64_t contagemDe(const ItemRelatorio& item) {
    return static_cast<std::uint64_t>(item.valor.numero);
}

// What stands under an entry listing: the number of entries and their total.
inline std::array<ItemRelatorio, 2> itensDeListagem(std::uint64_t contagem, Centavos total) {
    return {{{"Lançamentos"_w, TipoCampo::Contagem, Valor::deContagem(contagem)},
             {"Total", TipoCampo::Dinheiro, Valor::deDinheiro(total)}}};
}

// "Pendente", "Concluído", "Rejeitado".
std::string_view nomeSituacao(Situacao situacao);

// The end of an entry listing: "Não existem lançamentos cadastrados " when nothing was
// listed; otherwise the rule, the count followed by " lançamentos. " and the total line.
void escreveFechamentoDeListagem(CorpoRelatorio& corpo, std::uint64_t contagem, Centavos total,
                                 std::string_view regra, std::string_view rotuloTotal);

// A money column of `largura` characters: the exact amount filled with blanks on the left.
// An amount too long for the column (R$ 1 billion and more in 15 columns) is kept whole after
// one blank, so that it never runs into the column before it; the line grows instead.
void acrescentaTotal(std::string& linha, Centavos valor, std::size_t largura);

// A date read as a calendar date, as a number yyyymmdd; nothing when it is not a date.
std::optional<int> chaveDaData(std::string_view texto);

// chaveDaData with a memory of the date texts already read: an entry file holds few distinct
// event dates, so most lines find theirs here with two comparisons.
class LeitorDeDatas final {
public:
    std::optional<int> chave(std::string_view texto) {
        if (const int k = chaveOuZero(texto); k != 0) {
            return k;
        }
        return std::nullopt;
    }
    // The same, 0 when the text is no date (no date is 0): the loops over every line of a file
    // test it without the optional's flag kept apart from the number.
    int chaveOuZero(std::string_view texto) {
        if (texto.size() != 10) {
            return chaveDaData(texto).value_or(0);
        }
        std::uint64_t inicio;
        std::uint16_t fim;
        std::memcpy(&inicio, texto.data(), 8);
        std::memcpy(&fim, texto.data() + 8, 2);
        Entrada& e = m_entradas[((inicio * 0x9E3779B97F4A7C15ULL) >> 54 ^ fim) & (kEntradas - 1)];
        if (!e.ocupada || e.inicio != inicio || e.fim != fim) {
            const auto lida = chaveDaData(texto);
            if (!lida) {
                return 0;
            }
            e = Entrada{inicio, fim, true, *lida};
        }
        return e.chave;
    }

private:
    static constexpr std::size_t kEntradas = 1024;
    struct Entrada {
        std::uint64_t inicio = 0;
        std::uint16_t fim = 0;
        bool ocupada = false;
        int chave = 0;
    };
    std::array<Entrada, kEntradas> m_entradas{};
};

// The dates of the period, or nothing when the dialog handed back no valid start date.
struct Intervalo {
    int de = 0;
    int ate = 0;
    bool contem(int chave) const { return chave >= de && chave <= ate; }
};
std::optional<Intervalo> lePeriodo(const Periodo& periodo);

// The error that stops a period report at a line whose date cannot be read.
Erro erroDeData(const LeitorLinhas& leitor, std::string_view textoData);

// Opens an entry file of the data folder.
Resultado<LeitorLinhas> abreDados(const TabelaParametros& parametros, std::string_view nome);

// A read error of the pass, or nothing.
inline Resultado<void> fimDaLeitura(const LeitorLinhas& leitor) {
    if (leitor.falhou()) {
        return leitor.erro();
    }
    return {};
}

} // namespace veldra::pecas

namespace veldra::pecas {

// The head and detail line shared by "Arquivo a ser Gerado - Por Data" and "Movimento".
inline constexpr std::string_view kTituloLancamentosPara = "VELDRA 9  - LANÇAMENTOS PARA "_w;
inline constexpr std::string_view kCabecalhoDoDia =
    "NOME DO CLIENTE               CONTA                          VALOR";

// The agreement line, a rule, the column head, a rule.
void escreveCabecalhoDeConvenio(CorpoRelatorio& corpo, const InfoRelatorio& info, std::string_view cabecalho);

// "D" when slot 09 is exactly "0", "C" otherwise.
inline std::string_view letraNatureza(const TabelaParametros& parametros) {
    return parametros.movimentoDeDebito() ? "D" : "C";
}

// Name (30), account, two blanks, amount (15), a blank, the letter: 68 characters.
void escreveDetalheDoDia(CorpoRelatorio& corpo, const Valor& nome, const Valor& conta, const Valor& valor,
                         const Valor& letra);

} // namespace veldra::pecas
