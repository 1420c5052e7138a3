#include "reports/pedido_relatorio.h"

#include "common/cp1252.h"
#include "common/data.h"

namespace veldra {

namespace {

// The message of the date-range dialog for a text that is no date.
std::string dataInvalida(std::string_view texto) {
    return std::string("Data:").append(texto).append(" é uma data inválida !!"_w);
}

} // namespace

bool pedePeriodo(TipoRelatorio tipo) {
    switch (tipo) {
    case TipoRelatorio::Pendentes:
    case TipoRelatorio::Todos:
    case TipoRelatorio::Removidos:
    case TipoRelatorio::Concluidos:
    case TipoRelatorio::Rejeitados:
    case TipoRelatorio::Lucro:
        return true;
    default:
        return false;
    }
}

std::optional<std::string> erroNasDatas(const PedidoRelatorio& pedido, const Agora& agora) {
    if (!pedido.dataEvento.empty() && !lerData(pedido.dataEvento)) {
        return dataInvalida(pedido.dataEvento);
    }
    if (pedido.tipo == TipoRelatorio::AGerarData) {
        if (CompletaData(pedido.data, anoDe(agora)).starts_with("99")) {
            return dataInvalida(pedido.data);
        }
    } else if (pedido.tipo == TipoRelatorio::Movimento) {
        if (!lerData(pedido.data)) {
            return dataInvalida(pedido.data);
        }
    } else if (pedePeriodo(pedido.tipo)) {
        const auto de = lerData(pedido.de);
        if (!de) {
            return dataInvalida(pedido.de);
        }
        const auto ate = lerData(pedido.ate);
        if (!ate) {
            return dataInvalida(pedido.ate);
        }
        if (*de > *ate) {
            return std::string(
                "A data final não pode ser maior que a data inicial !!!\rAltere a data Inicial."_w);
        }
    }
    return std::nullopt;
}

} // namespace veldra
