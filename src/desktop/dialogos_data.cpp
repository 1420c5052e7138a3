#include "desktop/dialogos_data.h"

#include "common/data.h"
#include "common/texto.h"

namespace veldra {

namespace {

constexpr std::string_view kMensagemDataInvalida = "Data inválida !!!"_w;

// A text that DataValida accepts, as a calendar date (ddmmyyyy included).
std::optional<Data> dataDoTexto(std::string_view texto) {
    if (texto.size() == 8) {
        std::string reescrito;
        reescrito.append(texto.substr(0, 2)).append("/").append(texto.substr(2, 2)).append("/");
        reescrito.append(texto.substr(4));
        return lerData(reescrito);
    }
    return lerData(texto);
}

bool comecaPor99(std::string_view data) {
    return data.starts_with("99");
}

ReacaoPeriodo invalida(std::string_view texto, ReacaoPeriodo::Foco foco) {
    return {foco, false, mensagemDataInvalida(texto)};
}

} // namespace

SaidaCampoData saiCampoData(std::string_view texto, int anoAtual) {
    SaidaCampoData saida;
    saida.dataEscolhida = CompletaData(texto, anoAtual);
    saida.valida = !comecaPor99(saida.dataEscolhida);
    if (!saida.valida) {
        saida.mensagem = std::string(kMensagemDataInvalida) + "\rTente novamente.";
    }
    return saida;
}

ConfirmacaoData confirmaData(std::string_view texto, int anoAtual) {
    ConfirmacaoData confirmacao;
    confirmacao.texto = CompletaData(texto, anoAtual);
    confirmacao.aceita = DataValida(confirmacao.texto);
    if (!confirmacao.aceita) {
        confirmacao.mensagem = kMensagemDataInvalida;
    }
    return confirmacao;
}

std::string textoAviso(std::string_view avisoIntervalo) {
    return Apara(avisoIntervalo).empty() ? std::string() : std::string(avisoIntervalo);
}

std::string mensagemDataInvalida(std::string_view texto) {
    return std::string("Data:") + std::string(texto) + std::string(" é uma data inválida !!"_w);
}

ReacaoPeriodo saiDataInicial(std::string_view dataInicial) {
    if (DataValida(dataInicial)) {
        return {};
    }
    return invalida(dataInicial, ReacaoPeriodo::Foco::DataInicial);
}

ReacaoPeriodo saiDataFinal(std::string_view dataInicial, std::string_view dataFinal) {
    const auto fim = dataDoTexto(dataFinal);
    if (!fim) {
        return invalida(dataFinal, ReacaoPeriodo::Foco::DataFinal);
    }
    const auto inicio = dataDoTexto(dataInicial);
    if (!inicio) {
        return invalida(dataInicial, ReacaoPeriodo::Foco::DataInicial);
    }
    if (*inicio > *fim) {
        return {
            ReacaoPeriodo::Foco::DataInicial, false,
            std::string("A data final não pode ser maior que a data inicial !!!\rAltere a data Inicial."_w)};
    }
    return {ReacaoPeriodo::Foco::Ok, true, {}};
}

} // namespace veldra
