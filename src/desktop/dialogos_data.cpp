/*
 * Applies the checks of the date dialog and the date-range dialog to the fields' texts. It returns
 * what the window should do: the completed date, whether "OK" is enabled, where the focus goes and
 * what message to show. No widget is touched here.
 */
#include "desktop/dialogos_data.h"

#include "common/data.h"
#include "common/texto.h"

namespace veldra {

namespace {

ReacaoPeriodo invalida(std::string_view texto, ReacaoPeriodo::Foco foco) {
    return {foco, false, mensagemDataInvalida(texto)};
}

} // namespace

SaidaCampoData saiCampoData(std::string_view texto, int anoAtual) {
    SaidaCampoData saida;
    saida.dataEscolhida = CompletaData(texto, anoAtual);
    // Leaving the field tests the completed text with dataCompletaInvalida, while confirmaData
    // tests it with DataValida.
    saida.valida = !dataCompletaInvalida(saida.dataEscolhida);
    if (!saida.valida) {
        saida.mensagem = kMensagemDataInvalidaTenteNovamente;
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
    // A note made only of blanks is dropped whole; any other note is kept as given, blanks
    // included.
    return Apara(avisoIntervalo).empty() ? std::string() : std::string(avisoIntervalo);
}

ReacaoPeriodo saiDataInicial(std::string_view dataInicial) {
    if (DataValida(dataInicial)) {
        return {};
    }
    return invalida(dataInicial, ReacaoPeriodo::Foco::DataInicial);
}

ReacaoPeriodo saiDataFinal(std::string_view dataInicial, std::string_view dataFinal) {
    // The end date is checked before the start date, so an invalid end is reported even when the
    // start is also invalid. A period error sends the focus to the start field.
    const auto fim = leDataValida(dataFinal);
    if (!fim) {
        return invalida(dataFinal, ReacaoPeriodo::Foco::DataFinal);
    }
    const auto inicio = leDataValida(dataInicial);
    if (!inicio) {
        return invalida(dataInicial, ReacaoPeriodo::Foco::DataInicial);
    }
    if (auto erro = erroNoPeriodo(*inicio, *fim)) {
        return {ReacaoPeriodo::Foco::DataInicial, false, std::move(*erro)};
    }
    return {ReacaoPeriodo::Foco::Ok, true, {}};
}

PeriodoDigitado periodoDoAtalho(AtalhoPeriodo atalho, const Data& hoje) {
    switch (atalho) {
    case AtalhoPeriodo::EsteMes:
        return {formataData(inicioDoMes(hoje)), formataData(fimDoMes(hoje))};
    case AtalhoPeriodo::MesPassado:
        return {formataData(inicioDoMes(hoje, -1)), formataData(fimDoMes(hoje, -1))};
    case AtalhoPeriodo::UltimosDozeMeses:
        // Runs from eleven months back to the end of this month: with today 07/12/2026, the period
        // is 01/01/2026 to 31/12/2026.
        return {formataData(inicioDoMes(hoje, -11)), formataData(fimDoMes(hoje))};
    }
    return {};
}

} // namespace veldra
