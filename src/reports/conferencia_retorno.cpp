/*
 * Tallies a return file one line at a time and turns the tallies into what the report shows.
 * registro() is the only method that changes state: it updates per-type counters, the summed
 * amounts of debits (E) and answers (F), per-return-code totals, and copies of the first header
 * and the last trailer. The other methods only read those members, so registro() must have seen
 * every line before notasFinais() or cabecalho(true) speaks for the whole file. cabecalho(false)
 * may be asked earlier, while the answers are still being read.
 */
#include "reports/conferencia_retorno.h"

#include "common/cp1252.h"
#include "common/texto.h"
#include "reports/pecas.h"
#include "reports/retorno.h"

#include <algorithm>

namespace veldra {

namespace {

// Serves both as the width each record is checked against and as the length of the header copy
// that is kept.
constexpr std::size_t kLarguraRegistro = 150;
constexpr std::string_view kAtencao = "ATENÇÃO"_w;
constexpr std::string_view kObservacao = "Observação"_w;

// What each record type of the automatic-debit layout holds; empty: no such type.
constexpr std::string_view kDescricoes[26] = {
    "Header do arquivo"_w,                                   // A
    "Cadastramento de optante (inclusão ou exclusão)"_w,     // B
    "Ocorrência no cadastramento de optante"_w,              // C
    "Alteração da identificação do cliente"_w,               // D
    "Débito automático (registro de remessa)"_w,             // E
    {},                                                      // F: the answers, shown apart
    {},                                                      // G
    "Ocorrência na alteração da identificação do cliente"_w, // H
    "Incentivo de débito automático"_w,                      // I
    "Confirmação de processamento de arquivo"_w,             // J
    "Retenção de tributos (Lei nº 10.833)"_w,                // K
    "Cronograma de faturamento"_w,                           // L
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    "Total de débitos"_w, // T
    {},
    {},
    {},
    "Relação de agências"_w, // X
    {},
    "Trailer do arquivo"_w, // Z
};
constexpr std::string_view kTipoDesconhecido = "Tipo desconhecido no débito automático"_w;
constexpr std::string_view kSemTipo = "Linha que não começa por um tipo de registro (letra maiúscula)"_w;

// The digits of a count, saturating; anything else is skipped.
std::uint64_t numeroDe(std::string_view texto) {
    std::uint64_t n = 0;
    for (const char c : texto) {
        if (c >= '0' && c <= '9') {
            const auto d = static_cast<std::uint64_t>(c - '0');
            // Stops at UINT64_MAX instead of wrapping: when n exceeds (UINT64_MAX - d) / 10, n *
            // 10 + d would overflow. A field such as " 1a2" reads as 12, because the blank and the
            // letter are skipped.
            n = n > (UINT64_MAX - d) / 10 ? UINT64_MAX : n * 10 + d;
        }
    }
    return n;
}

// "1 registro" / "3 registros".
std::string quantos(std::uint64_t n, std::string_view um, std::string_view varios) {
    // For n = 1 this gives "1 registro"; for n = 3, "3 registros".
    std::string s;
    pecas::acrescentaNumero(s, n);
    s.push_back(' ');
    s.append(n == 1 ? um : varios);
    return s;
}

} // namespace

std::optional<RegistroDebito> ConferenciaRetorno::registro(std::string_view linha) {
    // Empty lines are counted apart and never count as records, so they play no part in the
    // trailer's count.
    if (linha.empty()) {
        ++m_vazias;
        return std::nullopt;
    }
    ++m_registros;
    // Grows with every record and is reset to 0 by each Z, including the Z itself, so at the end
    // it holds the number of records after the last trailer.
    ++m_depoisDoTrailer;
    if (linha.size() != kLarguraRegistro) {
        // A record of the wrong width is only counted; it is still read by its type below.
        ++m_foraDaLargura;
    }
    const char tipo = linha.front();
    if (tipo < 'A' || tipo > 'Z') {
        ++m_semTipo;
        return std::nullopt;
    }
    // The letter's distance from 'A' indexes the 26 counters, so m_porTipo[0] counts A and
    // m_porTipo[25] counts Z.
    ++m_porTipo[static_cast<std::size_t>(tipo - 'A')];
    switch (tipo) {
    case 'A':
        // Every header changes the version used for the records after it, but only the first
        // header is kept for cabecalho().
        m_versao = versaoDoCabecalho(linha);
        if (m_primeiroA.empty()) {
            m_primeiroA = Campo(linha, 1, kLarguraRegistro);
        }
        break;
    case 'E':
        // Only the amount of an E record is used, and it is added with saturation like every other
        // sum here.
        m_valorRemessa =
            somaSaturada(m_valorRemessa, valorEmCentavos(RegistroDebito::ler(linha, m_versao).valor));
        break;
    case 'F': {
        const RegistroDebito f = RegistroDebito::ler(linha, m_versao);
        const Centavos valor = valorEmCentavos(f.valor);
        m_valorRespostas = somaSaturada(m_valorRespostas, valor);
        // The code is looked up as it stands; a std::string key is built only the first time a
        // code is seen.
        auto it = m_codigos.find(f.codigoRetorno);
        if (it == m_codigos.end()) {
            it = m_codigos.emplace(std::string(f.codigoRetorno), Soma{}).first;
        }
        ++it->second.registros;
        it->second.valor = somaSaturada(it->second.valor, valor);
        // The returned answer holds views into `linha`, so it is valid only while the caller's
        // line is.
        return f;
    }
    case 'Z':
        // Each Z overwrites the previous one, so trailer() always sees the last.
        m_ultimoZ = Campo(linha, 1, 24);
        m_depoisDoTrailer = 0;
        break;
    default:
        break;
    }
    return std::nullopt;
}

CabecalhoRetorno ConferenciaRetorno::cabecalho(bool fimDoArquivo) const {
    CabecalhoRetorno c;
    // The note depends on whether the whole file has been read, or only the lines before the first
    // answers.
    if (m_primeiroA.empty()) {
        c.notas.push_back({kAtencao, fimDoArquivo ? std::string("o arquivo não tem registro A (header)."_w)
                                                  : std::string("não há registro A (header) antes dos "
                                                                "registros F: eles foram lidos como na "
                                                                "versão 04."_w)});
        return c;
    }
    const std::string_view a = m_primeiroA;
    const std::string_view codigo = Campo(a, 2, 1);
    // Column 2 of the header: "2" means a return file, "1" a remittance; any other value gives
    // "Desconhecido" and a note below.
    c.arquivo = codigo == "2" ? "Retorno" : codigo == "1" ? "Remessa" : "Desconhecido";
    c.convenio = Apara(Campo(a, 3, 20));
    c.empresa = Apara(Campo(a, 23, 20));
    c.banco = Apara(Campo(a, 43, 3));
    c.nomeBanco = Apara(Campo(a, 46, 20));
    acrescentaDataDoRegistro(c.geradoEm, Campo(a, 66, 8));
    c.sequencia = Apara(Campo(a, 74, 6));
    c.versao = textoDaVersao(a);
    c.servico = Apara(Campo(a, 82, 17));
    if (codigo == "1") {
        c.notas.push_back(
            {kAtencao,
             std::string("este arquivo é uma remessa, não um retorno: não traz as respostas do banco."_w)});
        c.notas.push_back(
            {kObservacao,
             std::string("os débitos de uma remessa aparecem no relatório \"Arquivo Gerado\"."_w)});
    } else if (codigo != "2") {
        c.notas.push_back(
            {kAtencao, std::string("a coluna 2 do registro A traz \""_w)
                           .append(codigo)
                           .append("\": não diz se o arquivo é remessa (1) ou retorno (2)."_w)});
    }
    if (versaoDe(c.versao) == VersaoLeiaute::Desconhecida) {
        c.notas.push_back({kAtencao, notaVersaoDesconhecida(c.versao)});
    }
    return c;
}

std::vector<TotalCodigo> ConferenciaRetorno::porCodigo() const {
    std::vector<TotalCodigo> codigos;
    codigos.reserve(m_codigos.size());
    for (const auto& [codigo, soma] : m_codigos) {
        codigos.push_back({codigo, soma.registros, soma.valor});
    }
    // Codes for which retornoEfetuado() holds come first. The partition is stable, so each group
    // keeps the map's code order.
    std::stable_partition(codigos.begin(), codigos.end(),
                          [](const TotalCodigo& t) { return retornoEfetuado(t.codigo); });
    return codigos;
}

std::vector<TotalTipo> ConferenciaRetorno::outrosTipos() const {
    std::vector<TotalTipo> tipos;
    for (std::size_t i = 0; i < m_porTipo.size(); ++i) {
        const char tipo = static_cast<char>('A' + i);
        // F is left out because its answers are shown per return code. A letter with no
        // description in kDescricoes is labelled as an unknown type.
        if (m_porTipo[i] > 0 && tipo != 'F') {
            tipos.push_back(
                {tipo, m_porTipo[i], kDescricoes[i].empty() ? kTipoDesconhecido : kDescricoes[i]});
        }
    }
    if (m_semTipo > 0) {
        tipos.push_back({'?', m_semTipo, kSemTipo});
    }
    return tipos;
}

std::optional<TrailerRetorno> ConferenciaRetorno::trailer() const {
    if (m_ultimoZ.empty()) {
        return std::nullopt;
    }
    TrailerRetorno z;
    // Columns 2-7 hold the count and columns 8-24 the total. Both are kept as written, so the page
    // can show them next to the values read from them.
    z.registrosComoEscritos = Campo(m_ultimoZ, 2, 6);
    z.registros = numeroDe(z.registrosComoEscritos);
    z.valorComoEscrito = Campo(m_ultimoZ, 8, 17);
    z.valor = valorEmCentavos(z.valorComoEscrito);
    return z;
}

bool ConferenciaRetorno::trailerConfere() const {
    const auto z = trailer();
    // Both must match: the count against every non-empty line, including A, Z and lines without a
    // type letter, and the total against E plus F. With no trailer this is false.
    return z && z->registros == m_registros && z->valor == valorDebitos();
}

std::vector<NotaRetorno> ConferenciaRetorno::notasFinais() const {
    std::vector<NotaRetorno> notas;
    // Only a file with no lines at all is empty; a file of blank lines gets the blank-line note
    // instead.
    if (m_registros == 0 && m_vazias == 0) {
        notas.push_back({kAtencao, std::string("o arquivo está vazio."_w)});
        return notas;
    }
    const auto z = trailer();
    if (!z) {
        notas.push_back({kAtencao, std::string("o arquivo não tem registro Z (trailer): não há totais para "
                                               "conferir."_w)});
    } else if (trailerConfere()) {
        notas.push_back({"Conferência"_w, std::string("o trailer confere com os registros do arquivo."_w)});
    } else {
        if (z->registros != m_registros) {
            notas.push_back({kAtencao, "o trailer informa " + quantos(z->registros, "registro", "registros") +
                                           ", mas o arquivo tem " + std::to_string(m_registros) + "."});
        }
        if (z->valor != valorDebitos()) {
            const bool temE = m_porTipo['E' - 'A'] > 0;
            // Names the records that were summed. With E and F it is "E e F"; with E alone, "E".
            // With F alone, or with neither type present, it is "F", since temF is true whenever
            // there is no E.
            const bool temF = respostas() > 0 || !temE;
            std::string texto = "o trailer informa o valor total de " + formataCentavos(z->valor) +
                                std::string(", mas a soma dos registros "_w);
            texto.append(temE && temF ? "E e F" : temE ? "E" : "F");
            texto.append(std::string(" é "_w)).append(formataCentavos(valorDebitos())).append(".");
            notas.push_back({kAtencao, std::move(texto)});
        }
    }
    // With more than one Z, the check above used the last one, as m_ultimoZ holds it.
    if (const std::uint64_t trailers = m_porTipo['Z' - 'A']; trailers > 1) {
        notas.push_back({kAtencao, "o arquivo tem " + std::to_string(trailers) +
                                       std::string(" registros Z (trailer): foi conferido o último."_w)});
    }
    // Records after the last trailer matter only when there is a trailer; without one,
    // m_depoisDoTrailer counts every record.
    if (z && m_depoisDoTrailer > 0) {
        notas.push_back({kAtencao, std::string("há "_w) +
                                       quantos(m_depoisDoTrailer, "registro", "registros") +
                                       std::string(" depois do último trailer (Z)."_w)});
    }
    // Index 0 is type A; cabecalho() shows the first of several headers.
    if (const std::uint64_t headers = m_porTipo[0]; headers > 1) {
        notas.push_back({kAtencao, "o arquivo tem " + std::to_string(headers) +
                                       std::string(" registros A (header): o cabeçalho mostrado é o do "
                                                   "primeiro."_w)});
    }
    if (m_foraDaLargura > 0) {
        notas.push_back({kAtencao, quantos(m_foraDaLargura, "registro não tem"_w, "registros não têm"_w) +
                                       std::string(" 150 posições."_w)});
    }
    if (m_vazias > 0) {
        notas.push_back(
            {kObservacao, quantos(m_vazias, "linha vazia no arquivo, que não conta como registro."_w,
                                  "linhas vazias no arquivo, que não contam como registros."_w)});
    }
    return notas;
}

} // namespace veldra
