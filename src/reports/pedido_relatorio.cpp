/*
 * Checks a report request's dates as the desktop date dialogs do, and builds their messages.
 * erroNasDatas tests only the date fields that the request's type reads and returns the first
 * failing message, or nothing.
 */
#include "reports/pedido_relatorio.h"

namespace veldra {

std::string mensagemDataInvalida(std::string_view texto) {
    return std::string("Data:").append(texto).append(" é uma data inválida !!"_w);
}

std::optional<std::string> erroNoPeriodo(const Data& de, const Data& ate) {
    if (de > ate) {
        return std::string(kMensagemPeriodoInvertido);
    }
    return std::nullopt;
}

bool usaPeriodo(TipoRelatorio tipo) {
    switch (tipo) {
    case TipoRelatorio::Pendentes:
    case TipoRelatorio::Todos:
    case TipoRelatorio::Removidos:
    case TipoRelatorio::Concluidos:
    case TipoRelatorio::Rejeitados:
    case TipoRelatorio::Motivos:
    case TipoRelatorio::Lucro:
        return true;
    default:
        return false;
    }
}

std::optional<std::string> erroNasDatas(const PedidoRelatorio& pedido, const Agora& agora) {
    // DataEvento is tested for every report type, but only when it is given.
    if (!pedido.dataEvento.empty() && !lerData(pedido.dataEvento)) {
        return mensagemDataInvalida(pedido.dataEvento);
    }
    if (pedido.tipo == TipoRelatorio::AGerarData) {
        // The typed date is first completed with the current year from anoDe, then validated.
        if (dataCompletaInvalida(CompletaData(pedido.data, anoDe(agora)))) {
            return mensagemDataInvalida(pedido.data);
        }
    } else if (pedido.tipo == TipoRelatorio::Movimento) {
        if (!lerData(pedido.data)) {
            return mensagemDataInvalida(pedido.data);
        }
    } else if (usaPeriodo(pedido.tipo)) {
        // The start is checked before the end, and then their order. Equal dates pass, since
        // erroNoPeriodo rejects only de > ate.
        const auto de = lerData(pedido.de);
        if (!de) {
            return mensagemDataInvalida(pedido.de);
        }
        const auto ate = lerData(pedido.ate);
        if (!ate) {
            return mensagemDataInvalida(pedido.ate);
        }
        return erroNoPeriodo(*de, *ate);
    }
    // Every other type reads no dates here.
    return std::nullopt;
}

} // namespace veldra
