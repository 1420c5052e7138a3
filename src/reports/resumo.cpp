/*
 * Works out the agreement's summary as of a given day. One pass over Veldra3.bin puts each entry
 * in one of four groups by its return code and remittance mark, adds paid and rejected amounts to
 * the month of its date within the last twelve, and sums the rejected codes dated in the last 90
 * days. A second pass counts the lines of Veldra5.bin and their amounts. calculaResumo sets the
 * fixed fields and the month labels, computes both periods, then runs the two readings; a failure
 * of the first clears its figures.
 */
#include "reports/resumo.h"

#include "common/cp1252.h"
#include "data/arquivos.h"
#include "data/leitor_linhas.h"
#include "data/registros.h"
#include "reports/pecas.h"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace veldra {

namespace {

namespace ch = std::chrono;

ch::sys_days diasDe(const Data& d) {
    // The year_month_day converts implicitly to sys_days, so day arithmetic can be done on the
    // result.
    return ch::year_month_day{ch::year{d.ano}, ch::month{static_cast<unsigned>(d.mes)},
                              ch::day{static_cast<unsigned>(d.dia)}};
}

Data dataDe(const ch::year_month_day& d) {
    return Data{static_cast<int>(d.year()), static_cast<int>(static_cast<unsigned>(d.month())),
                static_cast<int>(static_cast<unsigned>(d.day()))};
}

int chaveDe(const Data& d) {
    // A date as the integer yyyymmdd, which orders like the date. Year 1, month 2, day 3 gives
    // 10203.
    return d.ano * 10000 + d.mes * 100 + d.dia;
}

// The floor used when a period would start before year 1.
constexpr Data kPrimeiroDia{1, 1, 1};

// The day the file was last written, in local time; nothing when there is no such file.
std::optional<Data> diaDaUltimaGravacao(const std::filesystem::path& arquivo) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(arquivo, ec)) {
        return std::nullopt;
    }
    const auto quando = std::filesystem::last_write_time(arquivo, ec);
    if (ec) {
        return std::nullopt;
    }
    // The file clock is converted to the system clock and then to time_t, so that localtime_r can
    // give the local day.
    const std::time_t instante = ch::system_clock::to_time_t(
        ch::time_point_cast<ch::system_clock::duration>(ch::file_clock::to_sys(quando)));
    std::tm local{};
    if (localtime_r(&instante, &local) == nullptr ||
        !ehDataReal(local.tm_mday, local.tm_mon + 1, local.tm_year + 1900)) {
        return std::nullopt;
    }
    return Data{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

// One pass over Veldra3.bin; false with the failure's message when the figures are not whole.
bool leLancamentos(const TabelaParametros& parametros, Andamento* andamento, ResumoConvenio& r,
                   std::string& falha) {
    auto leitor = LeitorLinhas::abre(parametros.arquivoDados(kArquivoLancamentos));
    if (!leitor) {
        falha = leitor.erro().mensagem();
        return false;
    }
    leitor->limitaLinhas(kLimiteLinha);
    if (andamento != nullptr) {
        leitor->acompanha(*andamento);
    }
    const PeriodoDatas meses = ultimos12Meses(r.hoje);
    // Months are counted as year*12 + month - 1, so consecutive months differ by 1 across a year
    // boundary.
    const int primeiroMes = meses.de.ano * 12 + meses.de.mes - 1;
    const int de90 = chaveDe(r.periodoRejeicoes.de);
    const int ate90 = chaveDe(r.periodoRejeicoes.ate);
    RejeicoesPorCodigo rejeicoes;
    pecas::LeitorDeDatas datas;
    std::string_view linha;
    while (leitor->proxima(linha)) {
        // Every line's date is read, whatever its group, so one unreadable date aborts the whole
        // summary.
        const std::string_view data = RegLancamento::kData.de(linha);
        const auto chave = datas.chave(data);
        if (!chave) {
            falha = pecas::erroDeData(*leitor, data).mensagem();
            return false;
        }
        const std::string_view codigo = RegLancamento::kCodigoRetorno.de(linha);
        const Centavos valor = valorEmCentavos(RegLancamento::kValor.de(linha));
        r.total.soma(valor);
        const Situacao situacao = RegLancamento::situacaoDe(codigo);
        if (situacao == Situacao::Pendente) {
            const bool aGerar = RegLancamento::nsaEmBranco(RegLancamento::kNsaRemessa.de(linha));
            // A pending entry goes to A gerar when its remittance mark is blank, otherwise to
            // Aguardando retorno. It then stops here, so pending entries count toward no month and
            // no code.
            r.grupos[static_cast<std::size_t>(aGerar ? Grupo::AGerar : Grupo::AguardandoRetorno)].soma(valor);
            continue;
        }
        const bool pago = situacao == Situacao::Concluido;
        r.grupos[static_cast<std::size_t>(pago ? Grupo::Pagos : Grupo::Rejeitados)].soma(valor);
        // The entry's month index minus the first month's. If the first month is year 10 month 3
        // (122), key 110215 gives 11*12 + 2 - 1 - 122 = 11, the last slot.
        const int mes = (*chave / 10000) * 12 + (*chave / 100) % 100 - 1 - primeiroMes;
        if (mes >= 0 && mes < static_cast<int>(r.meses.size())) {
            MesResumo& m = r.meses[static_cast<std::size_t>(mes)];
            Centavos& soma = pago ? m.pago : m.rejeitado;
            soma = somaSaturada(soma, valor);
        }
        // Only rejected entries whose key lies within the 90-day window, bounds included, count
        // toward the codes.
        if (!pago && *chave >= de90 && *chave <= ate90) {
            rejeicoes.acumula(codigo, valor);
        }
    }
    // proxima returns false both at the end and on a failure, so falhou tells the two apart.
    if (leitor->falhou()) {
        falha = leitor->erro().mensagem();
        return false;
    }
    // Sorted by ordenadas (largest amount first), then cut to at most five codes.
    r.maioresRejeicoes = rejeicoes.ordenadas(r.modo);
    if (r.maioresRejeicoes.size() > 5) {
        r.maioresRejeicoes.resize(5);
    }
    return true;
}

// The lines of Veldra5.bin and their amounts; their dates are not read.
bool leRemovidos(const TabelaParametros& parametros, ResumoConvenio& r, std::string& falha) {
    if (!existeArquivo(parametros.pastaDados(), kArquivoRemovidos)) {
        // A missing Veldra5.bin is not a failure; temRemovidos stays false and the sums stay zero.
        return true;
    }
    r.temRemovidos = true;
    auto leitor = LeitorLinhas::abre(parametros.arquivoDados(kArquivoRemovidos));
    if (!leitor) {
        falha = leitor.erro().mensagem();
        return false;
    }
    leitor->limitaLinhas(kLimiteLinha);
    std::string_view linha;
    while (leitor->proxima(linha)) {
        r.removidos.soma(valorEmCentavos(RegLancamento::kValor.de(linha)));
    }
    if (leitor->falhou()) {
        falha = leitor->erro().mensagem();
        // On a failure the partial sums are dropped, so removidos is never a part of the file.
        r.removidos = {};
        return false;
    }
    return true;
}

} // namespace

std::string_view nomeGrupo(Grupo grupo, ModoConvenio modo) {
    switch (grupo) {
    case Grupo::AGerar:
        return "A gerar";
    case Grupo::AguardandoRetorno:
        return "Aguardando retorno";
    case Grupo::Pagos:
        return modo == ModoConvenio::Folha ? "Creditados" : "Pagos";
    case Grupo::Rejeitados:
        // Breaking out to the final return also gives "Rejeitados" for any value outside the four
        // cases.
        break;
    }
    return "Rejeitados";
}

PeriodoDatas ultimos12Meses(const Data& hoje) {
    const ch::year_month mes{ch::year{hoje.ano}, ch::month{static_cast<unsigned>(hoje.mes)}};
    // Eleven months back from today's month: for month 3 of year 10 the period runs from the 1st
    // of month 4 of year 9 to the last day of month 3 of year 10.
    const ch::year_month primeiro = mes - ch::months{11};
    const Data de = static_cast<int>(primeiro.year()) < 1 ? kPrimeiroDia : dataDe(primeiro / ch::day{1});
    return {de, dataDe(ch::year_month_day{mes / ch::last})};
}

PeriodoDatas ultimos90Dias(const Data& hoje) {
    // Subtracting 89 days, so that the range of 90 days includes today.
    const ch::year_month_day de{diasDe(hoje) - ch::days{89}};
    return {static_cast<int>(de.year()) < 1 ? kPrimeiroDia : dataDe(de), hoje};
}

ResumoConvenio calculaResumo(const TabelaParametros& parametros, const Data& hoje, Andamento* andamento) {
    ResumoConvenio r;
    r.hoje = hoje;
    r.modo = modoConvenio(parametros);
    r.ultimoNsa = parametros.ultimoNsa();
    r.dataUltimoNsa = parametros.dataUltimoNsa();
    r.dataUltimoLog =
        diaDaUltimaGravacao(localizaArquivo(pastaDeTexto(parametros.pastaSeguranca()), "log.txt"));
    const PeriodoDatas meses = ultimos12Meses(hoje);
    int ano = meses.de.ano;
    int mes = meses.de.mes;
    // Labels the twelve slots from the period's first month, wrapping to month 1 of the next year
    // after 12. leLancamentos puts amounts into these slots by the same count.
    for (MesResumo& m : r.meses) {
        m.ano = ano;
        m.mes = mes;
        if (++mes > 12) {
            mes = 1;
            ++ano;
        }
    }
    r.periodoRejeicoes = ultimos90Dias(hoje);
    if (!leLancamentos(parametros, andamento, r, r.falhaLancamentos)) {
        // The figures of part of the file are not the agreement's: none is kept.
        r.grupos = {};
        r.total = {};
        for (MesResumo& m : r.meses) {
            m.pago = m.rejeitado = 0;
        }
        r.maioresRejeicoes.clear();
    }
    (void)leRemovidos(parametros, r, r.falhaRemovidos);
    return r;
}

} // namespace veldra
