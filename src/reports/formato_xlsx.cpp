#include "reports/formato_xlsx.h"

#include "common/cp1252.h"
#include "data/descritor.h"
#include "reports/formato_dados.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <locale.h>
#include <optional>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>
#include <xlsxwriter.h>

namespace veldra {

namespace {

// Numbers written with a decimal point in this thread while it lives, whatever regional
// setting the program took: the library formats numbers with printf, and under pt_BR it would
// write "1234,56" into the file's XML, which a spreadsheet program then has to repair.
class NumerosComPonto final {
public:
    explicit NumerosComPonto(locale_t c) : m_antes(c != nullptr ? uselocale(c) : nullptr) {}
    ~NumerosComPonto() {
        if (m_antes != nullptr) {
            uselocale(m_antes);
        }
    }
    NumerosComPonto(const NumerosComPonto&) = delete;
    NumerosComPonto& operator=(const NumerosComPonto&) = delete;

private:
    locale_t m_antes;
};

// The library's own error lines in English go to the standard error as it fails; the failure
// reaches the user as a Portuguese message instead. While it lives, the process's standard
// error is /dev/null.
class SemAvisosDaBiblioteca final {
public:
    SemAvisosDaBiblioteca() : m_erro(::dup(STDERR_FILENO)) {
        const int nulo = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (m_erro >= 0 && nulo >= 0) {
            ::dup2(nulo, STDERR_FILENO);
        }
        if (nulo >= 0) {
            ::close(nulo);
        }
    }
    ~SemAvisosDaBiblioteca() {
        if (m_erro >= 0) {
            ::dup2(m_erro, STDERR_FILENO);
            ::close(m_erro);
        }
    }
    SemAvisosDaBiblioteca(const SemAvisosDaBiblioteca&) = delete;
    SemAvisosDaBiblioteca& operator=(const SemAvisosDaBiblioteca&) = delete;

private:
    int m_erro;
};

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

} // namespace

struct FormatoXlsx::Estado {
    std::filesystem::path arquivo;
    std::uint32_t linhasPorPlanilha = kLinhasPorPlanilha;
    locale_t localeC = nullptr;
    lxw_workbook* livro = nullptr;
    lxw_format* titulo = nullptr;
    lxw_format* negrito = nullptr;
    lxw_format* dinheiro = nullptr;
    lxw_format* data = nullptr;
    lxw_format* contagem = nullptr;
    lxw_error erro = LXW_NO_ERROR;
    InfoRelatorio info;
    std::set<std::string> nomesUsados;

    // The table being written and its sheet.
    std::string nomeTabela; // Windows-1252
    std::vector<std::string> nomesColunas;
    std::vector<TipoCampo> tipos;
    std::vector<double> larguras;
    int parte = 0;
    lxw_worksheet* planilha = nullptr;
    lxw_row_t linha = 0;     // the next row to write
    lxw_row_t cabecalho = 0; // the sheet's header row
    lxw_row_t dadosAte = 0;  // the last row of the table's data on the sheet
    std::string buffer;
    std::string utf8;

    ~Estado() {
        if (livro != nullptr) {
            lxw_workbook_free(livro);
        }
        if (localeC != nullptr) {
            freelocale(localeC);
        }
    }

    void anota(lxw_error e) {
        if (erro == LXW_NO_ERROR && e != LXW_NO_ERROR) {
            erro = e;
        }
    }

    void escreveTexto(lxw_row_t l, lxw_col_t c, std::string_view cp1252, lxw_format* formato = nullptr) {
        if (cp1252.empty()) {
            return;
        }
        utf8.clear();
        acrescentaUtf8(utf8, cp1252);
        anota(worksheet_write_string(planilha, l, c, utf8.c_str(), formato));
    }

    void escreveValor(lxw_row_t l, lxw_col_t c, TipoCampo tipo, const Valor& v) {
        switch (tipo) {
        case TipoCampo::Texto:
        case TipoCampo::Codigo:
            escreveTexto(l, c, textoDeDados(v.texto, buffer));
            return;
        case TipoCampo::Dinheiro:
            anota(worksheet_write_number(planilha, l, c, static_cast<double>(v.numero) / 100.0, dinheiro));
            return;
        case TipoCampo::Data:
            if (v.numero > 0) {
                lxw_datetime dia{static_cast<int>(v.numero / 10000),
                                 static_cast<int>(v.numero / 100 % 100),
                                 static_cast<int>(v.numero % 100),
                                 0,
                                 0,
                                 0.0};
                anota(worksheet_write_datetime(planilha, l, c, &dia, data));
            } else {
                escreveTexto(l, c, textoDeDados(v.texto, buffer));
            }
            return;
        case TipoCampo::Contagem:
            anota(worksheet_write_number(planilha, l, c, static_cast<double>(v.numero), contagem));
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

    // The sheet's columns as wide as their content, and the autofilter over its rows.
    void fechaPlanilha() {
        if (planilha == nullptr) {
            return;
        }
        for (std::size_t c = 0; c < larguras.size(); ++c) {
            const auto coluna = static_cast<lxw_col_t>(c);
            anota(worksheet_set_column(planilha, coluna, coluna, std::min(larguras[c] + 2, kLarguraMaxima),
                                       nullptr));
        }
        // The autofilter was set over the header alone as it was written (the library takes no
        // range above the row being written); it reaches the last row of the table now.
        if (!nomesColunas.empty()) {
            planilha->autofilter.last_row = std::max(cabecalho, dadosAte);
        }
        planilha = nullptr;
    }

    void novaPlanilha() {
        fechaPlanilha();
        ++parte;
        planilha = workbook_add_worksheet(
            livro,
            nomePlanilha(parte == 1 ? nomeTabela : nomeTabela + " (" + std::to_string(parte) + ")").c_str());
        if (planilha == nullptr) {
            anota(LXW_ERROR_MEMORY_MALLOC_FAILED);
        }
        linha = 0;
        std::fill(larguras.begin(), larguras.end(), 0.0);
    }

    void escreveCabecalhoColunas() {
        cabecalho = linha;
        for (std::size_t c = 0; c < nomesColunas.size(); ++c) {
            escreveTexto(linha, static_cast<lxw_col_t>(c), nomesColunas[c], negrito);
            larguras[c] = std::max(larguras[c], static_cast<double>(nomesColunas[c].size()) + 1);
        }
        worksheet_freeze_panes(planilha, linha + 1, 0);
        if (!nomesColunas.empty()) {
            anota(worksheet_autofilter(planilha, linha, 0, linha,
                                       static_cast<lxw_col_t>(nomesColunas.size() - 1)));
        }
        dadosAte = linha;
        ++linha;
    }
};

FormatoXlsx::FormatoXlsx(std::unique_ptr<Estado> estado) : m_estado(std::move(estado)) {}

FormatoXlsx::~FormatoXlsx() = default;

Resultado<std::unique_ptr<FormatoXlsx>> FormatoXlsx::cria(const std::filesystem::path& arquivo,
                                                          std::uint32_t linhasPorPlanilha) {
    if (caminhoComNul(arquivo)) {
        return Erro::doSistema(Erro::Tipo::Gravar, arquivo, EINVAL);
    }
    // The library opens the file only as it closes the workbook: a file that cannot be made is
    // found now, with the system's reason.
    const int fd = abreCaminho(arquivo, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) {
        return Erro::doSistema(Erro::Tipo::Gravar, arquivo, errno);
    }
    ::close(fd);
    auto e = std::make_unique<Estado>();
    e->arquivo = arquivo;
    e->linhasPorPlanilha = std::max<std::uint32_t>(linhasPorPlanilha, 4);
    e->localeC = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr));
    const NumerosComPonto ponto(e->localeC);
    // Its working files beside the workbook rather than in /tmp, which may be small.
    const std::string pasta = arquivo.has_parent_path() ? arquivo.parent_path().string() : std::string(".");
    lxw_workbook_options opcoes{};
    opcoes.constant_memory = LXW_TRUE;
    opcoes.tmpdir = const_cast<char*>(pasta.c_str());
    opcoes.use_zip64 = LXW_TRUE;
    e->livro = workbook_new_opt(arquivo.c_str(), &opcoes);
    if (e->livro == nullptr) {
        return Erro::doSistema(Erro::Tipo::Gravar, arquivo, errno != 0 ? errno : EIO);
    }
    e->titulo = workbook_add_format(e->livro);
    format_set_bold(e->titulo);
    format_set_font_size(e->titulo, 13);
    e->negrito = workbook_add_format(e->livro);
    format_set_bold(e->negrito);
    e->dinheiro = workbook_add_format(e->livro);
    format_set_num_format(e->dinheiro, "#,##0.00");
    e->data = workbook_add_format(e->livro);
    format_set_num_format(e->data, "dd/mm/yyyy");
    e->contagem = workbook_add_format(e->livro);
    format_set_num_format(e->contagem, "0");
    return std::unique_ptr<FormatoXlsx>(new FormatoXlsx(std::move(e)));
}

void FormatoXlsx::inicia(const InfoRelatorio& info) {
    m_estado->info = info;
    const NumerosComPonto ponto(m_estado->localeC);
    const std::string titulo = paraUtf8(info.titulo);
    lxw_doc_properties propriedades{};
    propriedades.title = const_cast<char*>(titulo.c_str());
    propriedades.author = const_cast<char*>("VELDRA 9");
    m_estado->anota(workbook_set_properties(m_estado->livro, &propriedades));
}

void FormatoXlsx::tabela(const TabelaRelatorio& tabela) {
    Estado& e = *m_estado;
    const NumerosComPonto ponto(e.localeC);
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
    if (e.planilha == nullptr) {
        return;
    }
    // The title block: what the report is, of which agreement, for which inputs, made when.
    const InfoRelatorio& info = e.info;
    e.escreveTexto(e.linha++, 0, info.titulo, e.titulo);
    e.escreveTexto(e.linha++, 0,
                   std::string("Convênio: "_w) + info.codigoConvenio + " - " + info.nomeConvenio);
    for (const auto& entrada : info.entradas) {
        e.escreveTexto(e.linha++, 0, entrada.rotulo + ": " + entrada.valor);
    }
    e.escreveTexto(e.linha++, 0, "Gerado em " + info.agora.data + " " + info.agora.hora);
    ++e.linha;
    if (!tabela.cabecalho.empty()) {
        for (const auto& item : tabela.cabecalho) {
            e.escreveTexto(e.linha, 0, item.rotulo, e.negrito);
            e.escreveValor(e.linha++, 1, item.tipo, item.valor);
        }
        ++e.linha;
    }
    e.escreveCabecalhoColunas();
}

void FormatoXlsx::linha(std::span<const Valor> valores) {
    Estado& e = *m_estado;
    if (e.planilha == nullptr) {
        return;
    }
    const NumerosComPonto ponto(e.localeC);
    if (e.linha >= e.linhasPorPlanilha) {
        // The sheet is full: the table goes on on the next one, under its header.
        e.novaPlanilha();
        if (e.planilha == nullptr) {
            return;
        }
        e.escreveCabecalhoColunas();
    }
    for (std::size_t c = 0; c < e.tipos.size() && c < valores.size(); ++c) {
        e.escreveValor(e.linha, static_cast<lxw_col_t>(c), e.tipos[c], valores[c]);
        e.larguras[c] =
            std::max(e.larguras[c], static_cast<double>(larguraDe(e.tipos[c], valores[c], e.buffer)));
    }
    e.dadosAte = e.linha;
    ++e.linha;
}

void FormatoXlsx::itens(std::span<const ItemRelatorio> itens) {
    Estado& e = *m_estado;
    if (e.planilha == nullptr) {
        return;
    }
    const NumerosComPonto ponto(e.localeC);
    if (e.linha + itens.size() + 1 > e.linhasPorPlanilha) {
        e.novaPlanilha();
        if (e.planilha == nullptr) {
            return;
        }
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
        e.escreveTexto(e.linha, 0, item.rotulo, e.negrito);
        e.escreveValor(e.linha++, static_cast<lxw_col_t>(coluna), item.tipo, item.valor);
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
    const NumerosComPonto ponto(e.localeC);
    e.fechaPlanilha();
    if (e.nomesUsados.empty()) {
        // A workbook needs a sheet.
        e.planilha = workbook_add_worksheet(e.livro, nullptr);
    }
    lxw_error fechamento = LXW_NO_ERROR;
    int codigo = 0;
    {
        const SemAvisosDaBiblioteca silencio;
        errno = 0;
        fechamento = workbook_close(e.livro);
        codigo = errno;
    }
    e.livro = nullptr;
    e.anota(fechamento);
    if (e.erro != LXW_NO_ERROR) {
        return Erro::doSistema(Erro::Tipo::Gravar, e.arquivo, codigo != 0 ? codigo : EIO);
    }
    return {};
}

} // namespace veldra
