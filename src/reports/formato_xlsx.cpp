#include "reports/formato_xlsx.h"

#include "common/cp1252.h"
#include "data/descritor.h"
#include "reports/arquivo_zip.h"
#include "reports/deflate.h"
#include "reports/deflate_em_arquivo.h"
#include "reports/formato_dados.h"
#include "reports/pacote_xlsx.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <fcntl.h>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

namespace veldra {

namespace {

constexpr double kLarguraMaxima = 60;

// How many characters a value takes on screen.
std::size_t larguraDe(TipoCampo tipo, const Valor& valor, std::string& buffer) {
    switch (tipo) {
    case TipoCampo::Texto:
    case TipoCampo::Codigo:
        return textoDeDados(valor.texto, buffer).size();
    case TipoCampo::Data:
        return valor.numero > 0 ? 10 : textoDeDados(valor.texto, buffer).size();
    case TipoCampo::Dinheiro: {
        // 1.234,56: the digits of the reais, a dot every three, the comma and the centavos.
        std::uint64_t absoluto = valor.numero < 0 ? ~static_cast<std::uint64_t>(valor.numero) + 1
                                                  : static_cast<std::uint64_t>(valor.numero);
        absoluto /= 100;
        std::size_t digitos = 1;
        for (; absoluto >= 10; absoluto /= 10) {
            ++digitos;
        }
        return digitos + (digitos - 1) / 3 + 3 + (valor.numero < 0 ? 1 : 0);
    }
    case TipoCampo::Contagem: {
        std::size_t digitos = 1;
        for (auto n = valor.numero; n >= 10 || n <= -10; n /= 10) {
            ++digitos;
        }
        return digitos;
    }
    }
    return 0;
}

// A column's letters in a cell reference: A to Z, then AA...
std::string letrasDaColuna(std::size_t coluna) {
    std::string letras;
    for (std::size_t n = coluna + 1; n > 0; n = (n - 1) / 26) {
        letras.insert(letras.begin(), static_cast<char>('A' + (n - 1) % 26));
    }
    return letras;
}

void acrescentaInteiro(std::string& s, std::int64_t n) {
    char numero[24];
    const auto r = std::to_chars(numero, numero + sizeof numero, n);
    s.append(numero, r.ptr);
}

// An amount in centavos as the number a cell holds: 1234.56, 1234.5, 1234, -0.05.
void acrescentaCentavos(std::string& s, std::int64_t centavos) {
    std::uint64_t absoluto =
        centavos < 0 ? ~static_cast<std::uint64_t>(centavos) + 1 : static_cast<std::uint64_t>(centavos);
    if (centavos < 0) {
        s.push_back('-');
    }
    char numero[24];
    const auto r = std::to_chars(numero, numero + sizeof numero, absoluto / 100);
    s.append(numero, r.ptr);
    const auto resto = static_cast<unsigned>(absoluto % 100);
    if (resto != 0) {
        s.push_back('.');
        s.push_back(static_cast<char>('0' + resto / 10));
        if (resto % 10 != 0) {
            s.push_back(static_cast<char>('0' + resto % 10));
        }
    }
}

// The days from 01/03/0000 in the proleptic Gregorian calendar.
std::int64_t diasCivis(std::int64_t ano, std::int64_t mes, std::int64_t dia) {
    ano -= mes <= 2 ? 1 : 0;
    const std::int64_t era = ano / 400;
    const std::int64_t anoDaEra = ano - era * 400;
    const std::int64_t diaDoAno = (153 * (mes + (mes > 2 ? -3 : 9)) + 2) / 5 + dia - 1;
    return era * 146097 + anoDaEra * 365 + anoDaEra / 4 - anoDaEra / 100 + diaDoAno;
}

// A date's number in a spreadsheet (01/01/1900 is 1, and the format counts a 29/02/1900 that
// never was), or 0 for a date before 1900, which a spreadsheet cannot hold.
std::int64_t numeroDaData(std::int64_t aaaammdd) {
    const std::int64_t ano = aaaammdd / 10000;
    const std::int64_t mes = aaaammdd / 100 % 100;
    const std::int64_t dia = aaaammdd % 100;
    if (ano < 1900) {
        return 0;
    }
    const std::int64_t dias = diasCivis(ano, mes, dia) - diasCivis(1899, 12, 31);
    return dias >= 60 ? dias + 1 : dias;
}

// A width in characters as the format stores it: the pixels of that many digits of the
// default font (7 each) and its padding (5), in 1/256 of a digit.
std::string larguraXml(double caracteres) {
    const double pixels = std::floor(caracteres * 7 + 0.5) + 5;
    const double largura = std::floor(pixels / 7 * 256) / 256;
    char numero[32];
    const auto r = std::to_chars(numero, numero + sizeof numero, largura);
    return std::string(numero, r.ptr);
}

} // namespace

// A sheet as it stands in the workbook once its rows are written: their deflated stream in the
// work file of the rows, and the sheet's beginning and end around it.
struct PlanilhaPronta {
    PlanilhaDoLivro livro;
    FluxoComprimido linhas;
    std::string antes;  // deflated
    std::string depois; // deflated
    std::uint32_t crc = 0;
    std::uint64_t original = 0;
};

struct FormatoXlsx::Estado {
    std::filesystem::path arquivo;
    std::uint32_t linhasPorPlanilha = kLinhasPorPlanilha;
    int descritor = -1;       // the workbook
    int descritorLinhas = -1; // the sheets' rows, deflated, until the workbook is made
    std::unique_ptr<DeflateEmArquivo> linhas;
    int erro = 0; // the first failure that is not one of the files' writes
    InfoRelatorio info;
    std::set<std::string> nomesUsados;
    std::vector<PlanilhaPronta> prontas;

    // The table being written and its sheet.
    std::string nomeTabela; // Windows-1252
    std::vector<std::string> nomesColunas;
    std::vector<TipoCampo> tipos;
    std::vector<double> larguras;
    std::vector<std::string> letras; // of each column written so far
    int parte = 0;
    bool planilhaAberta = false;
    std::string nomePlanilhaAtual;
    std::uint32_t linha = 0;       // the next row to write
    std::int64_t linhaAberta = -1; // the row whose cells are being written
    std::string rotuloLinha;       // its number, as cells name it
    std::uint32_t ultimaLinha = 0; // the last row with a cell
    std::size_t ultimaColuna = 0;  // the last column with a cell
    bool temCabecalho = false;
    std::uint32_t cabecalho = 0; // the sheet's header row
    std::uint32_t dadosAte = 0;  // the last row of the table's data on the sheet
    std::string buffer;

    ~Estado() {
        linhas.reset();
        if (descritorLinhas >= 0) {
            ::close(descritorLinhas);
        }
        if (descritor >= 0) {
            ::close(descritor);
        }
    }

    const std::string& letrasDe(std::size_t coluna) {
        while (letras.size() <= coluna) {
            letras.push_back(letrasDaColuna(letras.size()));
        }
        return letras[coluna];
    }

    // The opening of cell (l, c), with its format; the row is opened when it is new.
    std::string& abreCelula(std::uint32_t l, std::size_t c, int estilo) {
        std::string& s = linhas->texto();
        if (linhaAberta != l) {
            if (linhaAberta >= 0) {
                s += "</row>";
                linhas->entregaSeCheio();
            }
            linhaAberta = l;
            rotuloLinha.clear();
            acrescentaInteiro(rotuloLinha, static_cast<std::int64_t>(l) + 1);
            s += "<row r=\"";
            s += rotuloLinha;
            s += "\">";
        }
        ultimaLinha = l;
        ultimaColuna = std::max(ultimaColuna, c);
        s += "<c r=\"";
        s += letrasDe(c);
        s += rotuloLinha;
        if (estilo != kNormal) {
            s += "\" s=\"";
            s.push_back(static_cast<char>('0' + estilo));
        }
        return s;
    }

    void escreveTexto(std::uint32_t l, std::size_t c, std::string_view cp1252, int estilo = kNormal) {
        if (cp1252.empty()) {
            return;
        }
        std::string& s = abreCelula(l, c, estilo);
        const auto branco = [](char ch) { return static_cast<unsigned char>(ch) <= ' ' || ch == 0x7F; };
        const bool preserva = branco(cp1252.front()) || branco(cp1252.back());
        s += preserva ? "\" t=\"inlineStr\"><is><t xml:space=\"preserve\">" : "\" t=\"inlineStr\"><is><t>";
        acrescentaTextoXml(s, cp1252, true);
        s += "</t></is></c>";
    }

    void escreveNumero(std::uint32_t l, std::size_t c, int estilo, std::int64_t numero, bool centavos) {
        std::string& s = abreCelula(l, c, estilo);
        s += "\"><v>";
        if (centavos) {
            acrescentaCentavos(s, numero);
        } else {
            acrescentaInteiro(s, numero);
        }
        s += "</v></c>";
    }

    void escreveValor(std::uint32_t l, std::size_t c, TipoCampo tipo, const Valor& v) {
        switch (tipo) {
        case TipoCampo::Texto:
        case TipoCampo::Codigo:
            escreveTexto(l, c, textoDeDados(v.texto, buffer));
            return;
        case TipoCampo::Dinheiro:
            escreveNumero(l, c, kDinheiro, v.numero, true);
            return;
        case TipoCampo::Data:
            if (const std::int64_t numero = v.numero > 0 ? numeroDaData(v.numero) : 0; numero > 0) {
                escreveNumero(l, c, kData, numero, false);
            } else {
                escreveTexto(l, c, textoDeDados(v.texto, buffer));
            }
            return;
        case TipoCampo::Contagem:
            escreveNumero(l, c, kContagem, v.numero, false);
            return;
        }
    }

    // A sheet name the format takes: at most 31 characters, none of []:*?/\, unique.
    std::string nomePlanilha(std::string base) {
        for (char& ch : base) {
            if (std::string_view("[]:*?/\\").find(ch) != std::string_view::npos) {
                ch = '-';
            }
        }
        if (base.empty()) {
            base = "Planilha";
        }
        std::string nome = base.substr(0, 31);
        for (int n = 2; nomesUsados.contains(nome); ++n) {
            const std::string sufixo = " (" + std::to_string(n) + ")";
            nome = base.substr(0, 31 - sufixo.size()) + sufixo;
        }
        nomesUsados.insert(nome);
        return paraUtf8(nome);
    }

    // The sheet's rows end; its beginning (now that its columns' widths are known) and its end
    // (the autofilter over the table's rows) are made around them.
    void fechaPlanilha() {
        if (!planilhaAberta) {
            return;
        }
        planilhaAberta = false;
        if (linhaAberta >= 0) {
            linhas->texto() += "</row>";
        }
        PlanilhaPronta p;
        p.livro.nome = nomePlanilhaAtual;
        p.linhas = linhas->terminaFluxo();

        std::string antes(kCabecalhoXml);
        antes += "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                 "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
                 "<dimension ref=\"A1";
        if (linhaAberta >= 0 && (ultimaLinha > 0 || ultimaColuna > 0)) {
            antes += ":" + letrasDe(ultimaColuna) + std::to_string(ultimaLinha + 1);
        }
        antes += "\"/><sheetViews><sheetView ";
        if (prontas.empty()) {
            antes += "tabSelected=\"1\" ";
        }
        antes += "workbookViewId=\"0\">";
        if (temCabecalho) {
            // The rows above the table's first row stay in view.
            antes += "<pane ySplit=\"" + std::to_string(cabecalho + 1) + "\" topLeftCell=\"A" +
                     std::to_string(cabecalho + 2) +
                     "\" activePane=\"bottomLeft\" state=\"frozen\"/><selection pane=\"bottomLeft\"/>";
        }
        antes += "</sheetView></sheetViews><sheetFormatPr defaultRowHeight=\"15\"/>";
        if (!larguras.empty()) {
            antes += "<cols>";
            for (std::size_t c = 0; c < larguras.size(); ++c) {
                const std::string n = std::to_string(c + 1);
                antes += "<col min=\"" + n + "\" max=\"" + n + "\" width=\"" +
                         larguraXml(std::min(larguras[c] + 2, kLarguraMaxima)) + "\" customWidth=\"1\"/>";
            }
            antes += "</cols>";
        }
        antes += "<sheetData>";

        std::string depois = "</sheetData>";
        if (temCabecalho && !nomesColunas.empty()) {
            const std::string ultima = letrasDe(nomesColunas.size() - 1);
            const std::uint32_t fim = std::max(cabecalho, dadosAte);
            depois += "<autoFilter ref=\"A" + std::to_string(cabecalho + 1) + ":" + ultima +
                      std::to_string(fim + 1) + "\"/>";
            p.livro.filtro =
                "$A$" + std::to_string(cabecalho + 1) + ":$" + ultima + "$" + std::to_string(fim + 1);
        }
        depois += "<pageMargins left=\"0.7\" right=\"0.7\" top=\"0.75\" bottom=\"0.75\" header=\"0.3\" "
                  "footer=\"0.3\"/></worksheet>";

        Deflate deflate;
        if ((!deflate.comprime(antes, Deflate::Fim::Alinha, p.antes) ||
             !deflate.comprime(depois, Deflate::Fim::Termina, p.depois)) &&
            erro == 0) {
            erro = EIO;
        }
        p.crc = crc32Juntos(crc32Juntos(crc32(0, antes), p.linhas.crc, p.linhas.original), crc32(0, depois),
                            depois.size());
        p.original = antes.size() + p.linhas.original + depois.size();
        prontas.push_back(std::move(p));
    }

    void novaPlanilha() {
        fechaPlanilha();
        ++parte;
        nomePlanilhaAtual =
            nomePlanilha(parte == 1 ? nomeTabela : nomeTabela + " (" + std::to_string(parte) + ")");
        planilhaAberta = true;
        linha = 0;
        linhaAberta = -1;
        ultimaLinha = 0;
        ultimaColuna = 0;
        temCabecalho = false;
        std::fill(larguras.begin(), larguras.end(), 0.0);
    }

    void escreveCabecalhoColunas() {
        cabecalho = linha;
        temCabecalho = true;
        for (std::size_t c = 0; c < nomesColunas.size(); ++c) {
            escreveTexto(linha, c, nomesColunas[c], kNegrito);
            larguras[c] = std::max(larguras[c], static_cast<double>(nomesColunas[c].size()) + 1);
        }
        dadosAte = linha;
        ++linha;
    }
};

namespace {

// A folder's unnamed file, gone when closed; a named one removed at once where the file system
// has no unnamed files.
int arquivoAnonimo(const std::filesystem::path& pasta) {
    const int fd = abreCaminho(pasta, O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (fd >= 0 || (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)) {
        return fd;
    }
    std::string modelo = (pasta / ".veldra9-XXXXXX").string();
    const int outro = ::mkostemp(modelo.data(), O_CLOEXEC);
    if (outro >= 0) {
        ::unlink(modelo.c_str());
    }
    return outro;
}

} // namespace

FormatoXlsx::FormatoXlsx(std::unique_ptr<Estado> estado) : m_estado(std::move(estado)) {}

FormatoXlsx::~FormatoXlsx() = default;

Resultado<std::unique_ptr<FormatoXlsx>> FormatoXlsx::cria(const std::filesystem::path& arquivo,
                                                          std::uint32_t linhasPorPlanilha) {
    if (caminhoComNul(arquivo)) {
        return Erro::doSistema(Erro::Tipo::Gravar, arquivo, EINVAL);
    }
    auto e = std::make_unique<Estado>();
    e->arquivo = arquivo;
    e->linhasPorPlanilha = std::max<std::uint32_t>(linhasPorPlanilha, 4);
    e->descritor = abreCaminho(arquivo, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (e->descritor < 0) {
        return Erro::doSistema(Erro::Tipo::Gravar, arquivo, errno);
    }
    // The rows wait beside the workbook rather than in /tmp, which may be small.
    e->descritorLinhas = arquivoAnonimo(arquivo.has_parent_path() ? arquivo.parent_path() : ".");
    if (e->descritorLinhas < 0) {
        // Nothing is left of a workbook that could not start.
        const int codigo = errno;
        ::unlink(arquivo.c_str());
        return Erro::doSistema(Erro::Tipo::Gravar, arquivo, codigo);
    }
    e->linhas = std::make_unique<DeflateEmArquivo>(e->descritorLinhas);
    return std::unique_ptr<FormatoXlsx>(new FormatoXlsx(std::move(e)));
}

void FormatoXlsx::inicia(const InfoRelatorio& info) {
    m_estado->info = info;
}

void FormatoXlsx::tabela(const TabelaRelatorio& tabela) {
    Estado& e = *m_estado;
    // The last table's sheet ends with its own columns' widths and autofilter.
    e.fechaPlanilha();
    e.nomeTabela = std::string(tabela.nome);
    e.nomesColunas.clear();
    e.tipos.clear();
    for (const auto& c : tabela.colunas) {
        e.nomesColunas.emplace_back(c.nome);
        e.tipos.push_back(c.tipo);
    }
    e.larguras.assign(e.nomesColunas.size(), 0.0);
    e.parte = 0;
    e.novaPlanilha();
    // The title block: what the report is, of which agreement, for which inputs, made when.
    const InfoRelatorio& info = e.info;
    e.escreveTexto(e.linha++, 0, info.titulo, kTitulo);
    e.escreveTexto(e.linha++, 0,
                   std::string("Convênio: "_w) + info.codigoConvenio + " - " + info.nomeConvenio);
    for (const auto& entrada : info.entradas) {
        e.escreveTexto(e.linha++, 0, entrada.rotulo + ": " + entrada.valor);
    }
    e.escreveTexto(e.linha++, 0, "Gerado em " + info.agora.data + " " + info.agora.hora);
    ++e.linha;
    if (!tabela.cabecalho.empty()) {
        for (const auto& item : tabela.cabecalho) {
            e.escreveTexto(e.linha, 0, item.rotulo, kNegrito);
            e.escreveValor(e.linha++, 1, item.tipo, item.valor);
        }
        ++e.linha;
    }
    e.escreveCabecalhoColunas();
}

void FormatoXlsx::linha(std::span<const Valor> valores) {
    Estado& e = *m_estado;
    if (!e.planilhaAberta) {
        return;
    }
    if (e.linha >= e.linhasPorPlanilha) {
        // The sheet is full: the table goes on on the next one, under its header.
        e.novaPlanilha();
        e.escreveCabecalhoColunas();
    }
    for (std::size_t c = 0; c < e.tipos.size() && c < valores.size(); ++c) {
        e.escreveValor(e.linha, c, e.tipos[c], valores[c]);
        e.larguras[c] =
            std::max(e.larguras[c], static_cast<double>(larguraDe(e.tipos[c], valores[c], e.buffer)));
    }
    e.dadosAte = e.linha;
    ++e.linha;
}

void FormatoXlsx::itens(std::span<const ItemRelatorio> itens) {
    Estado& e = *m_estado;
    if (!e.planilhaAberta) {
        return;
    }
    if (e.linha + itens.size() + 1 > e.linhasPorPlanilha) {
        e.novaPlanilha();
    } else {
        ++e.linha;
    }
    // An amount stands under the table's money column, where a spreadsheet user looks for its
    // total; anything else beside its label.
    const auto dinheiro = std::find(e.tipos.begin(), e.tipos.end(), TipoCampo::Dinheiro);
    const std::size_t colunaDinheiro = dinheiro != e.tipos.end() && dinheiro != e.tipos.begin()
                                           ? static_cast<std::size_t>(dinheiro - e.tipos.begin())
                                           : 1;
    for (const auto& item : itens) {
        const std::size_t coluna = item.tipo == TipoCampo::Dinheiro ? colunaDinheiro : 1;
        e.escreveTexto(e.linha, 0, item.rotulo, kNegrito);
        e.escreveValor(e.linha++, coluna, item.tipo, item.valor);
        if (!e.larguras.empty()) {
            e.larguras[0] = std::max(e.larguras[0], static_cast<double>(item.rotulo.size()));
        }
        if (e.larguras.size() > coluna) {
            e.larguras[coluna] =
                std::max(e.larguras[coluna], static_cast<double>(larguraDe(item.tipo, item.valor, e.buffer)));
        }
    }
}

Resultado<void> FormatoXlsx::conclui() {
    Estado& e = *m_estado;
    e.fechaPlanilha();
    if (e.prontas.empty()) {
        // A workbook needs a sheet.
        e.nomeTabela = "Planilha1";
        e.larguras.clear();
        e.parte = 0;
        e.novaPlanilha();
        e.fechaPlanilha();
    }
    int codigo = e.erro != 0 ? e.erro : e.linhas->erro();
    if (codigo == 0) {
        ArquivoZip zip(e.descritor);
        std::vector<PlanilhaDoLivro> planilhas;
        for (const PlanilhaPronta& p : e.prontas) {
            planilhas.push_back(p.livro);
        }
        acrescentaPartesDoLivro(zip, planilhas, e.info.titulo);
        for (std::size_t i = 0; i < e.prontas.size(); ++i) {
            const PlanilhaPronta& p = e.prontas[i];
            zip.acrescentaComprimida("xl/worksheets/sheet" + std::to_string(i + 1) + ".xml", p.crc,
                                     p.original, p.antes,
                                     {e.descritorLinhas, p.linhas.inicio, p.linhas.comprimido}, p.depois);
        }
        codigo = zip.conclui();
    }
    if (::close(e.descritor) != 0 && codigo == 0) {
        codigo = errno;
    }
    e.descritor = -1;
    if (codigo != 0) {
        return Erro::doSistema(Erro::Tipo::Gravar, e.arquivo, codigo);
    }
    return {};
}

} // namespace veldra
