#pragma once

// Why debits were rejected: the rejected entries of a period gathered by return code, and the
// clients rejected more than once. The report "Rejeições por Motivo", and the five codes of the
// agreement's summary (reports/resumo.h).

#include "common/dinheiro.h"
#include "reports/construcao.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace veldra {

// The rejected entries of one return code.
struct RejeicoesDoCodigo {
    std::string codigo; // the field as written: two characters, fewer on a short line
    std::string motivo; // the text the rejected listing shows beside it
    std::uint64_t lancamentos = 0;
    Centavos valor = 0;
};

// The rejected entries gathered by their code as written ("05" and " 5" are two codes, as the
// listing shows two codes, though they have one text).
class RejeicoesPorCodigo final {
public:
    void acumula(std::string_view codigo, Centavos valor);

    // Largest amount first; equal amounts, more entries first, then by code.
    std::vector<RejeicoesDoCodigo> ordenadas(ModoConvenio modo) const;

private:
    struct Soma {
        std::uint64_t lancamentos = 0;
        Centavos valor = 0;
    };
    std::unordered_map<std::uint32_t, Soma> m_porCodigo; // the code's length and its two bytes
};

// The table of codes of both: its columns ("Código", "Motivo", "Lançamentos", "Valor"), and how
// the body writes its head and its rows (the code as written, the text, the number and the
// amount: 80 characters).
extern const std::span<const ColunaRelatorio> kColunasMotivos;
void escreveCabecalhoMotivos(CorpoRelatorio& corpo);
void escreveLinhaMotivo(CorpoRelatorio& corpo, std::span<const Valor> valores, std::string& saida);

// "Rejeições por Motivo" of a period: the rejected entries by code, then each client (name and
// account) with two or more of them, with the number, the amount and the last code and date. A
// rejected entry whose date cannot be read stops it with an error that names the file and the
// line; the other lines are passed over before their date is read, as the rejected listing does.
DesfechoRelatorio montaRejeicoes(Construcao& c, const Periodo& periodo);

} // namespace veldra
