/*
 * Turns a report into a PDF in two passes. While the report runs, the text formatter writes the
 * body through CorpoContado into a work file, and CorpoContado counts the lines and finds the
 * widest as the bytes pass. conclui then finishes that body, reads it back line by line and paints
 * it with QPainter onto a QPdfWriter. DispositivoDescritor sends the writer's bytes to a second
 * work file, which concluiSubstituicao then puts in the destination's place. Estado holds the
 * paths, the descriptor and the formatter that both passes share; the calls go cria, inicia, then
 * tabela, linha and itens, then conclui.
 */
#include "gui/saida_pdf.h"

#include "common/cp1252.h"
#include "common/texto.h"
#include "data/descritor.h"
#include "data/leitor_linhas.h"
#include "desktop/paginacao_pdf.h"
#include "desktop/textos_dados.h"
#include "platform/fontes.h"
#include "platform/texto_qt.h"
#include "reports/formato_texto.h"

#include <QFontMetricsF>
#include <QIODevice>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <fcntl.h>
#include <optional>
#include <unistd.h>

namespace veldra {

using namespace Qt::StringLiterals;

namespace {

namespace fs = std::filesystem;

// Points per inch; the pages are drawn at ten device units per point.
constexpr int kResolucao = 720;
constexpr double kUnidadesPorPonto = kResolucao / 72.0;
// Each of the four margins, given to QPageLayout in millimetres.
constexpr double kMargemMm = 15;
// The largest body size in points. It is also the size at which the advance of "M" is measured
// before being divided back to one point.
constexpr double kTamanhoMaximo = 10;

// A destination that either check flags is refused with EINVAL before any work file is made.
bool nomeRecusado(const fs::path& destino) {
    return caminhoComNul(destino) || posicaoControle(destino.string()) != std::string::npos;
}

// The body's lines to a file, counted, and the widest line found, as they are written.
class CorpoContado final : public CorpoRelatorio {
public:
    // m_nome is the name put in write errors; cria gives it the PDF's destination, not the work
    // file's.
    CorpoContado(int descritor, fs::path nome)
        : CorpoRelatorio(std::size_t{1} << 20), m_descritor(descritor), m_nome(std::move(nome)) {}

    std::uint64_t linhas() const { return m_linhas; }
    std::size_t maisLarga() const { return m_maisLarga; }

protected:
    // Widths are counted in bytes, with '\r' not counted, and each '\n' ends a line. For
    // "ab\r\ncd\n" the counts end as 2 lines, widest 2. A last piece without '\n' adds to neither
    // count.
    Resultado<void> grava(std::string_view bytes) override {
        for (const char c : bytes) {
            if (c == '\n') {
                ++m_linhas;
                m_maisLarga = std::max(m_maisLarga, m_largura);
                m_largura = 0;
            } else if (c != '\r') {
                ++m_largura;
            }
        }
        if (!gravaNoDescritor(m_descritor, bytes)) {
            // errno is read right after the failed write, before anything else can change it.
            return Erro::doSistema(Erro::Tipo::Gravar, m_nome, errno);
        }
        return {};
    }

private:
    int m_descritor;
    fs::path m_nome;
    std::uint64_t m_linhas = 0;
    std::size_t m_largura = 0;
    std::size_t m_maisLarga = 0;
};

// The PDF's bytes to a file descriptor, the system's reason kept when a write fails.
class DispositivoDescritor final : public QIODevice {
public:
    // The device opens itself here, so the writer can send bytes as soon as it has it.
    explicit DispositivoDescritor(int descritor) : m_descritor(descritor) { open(QIODevice::WriteOnly); }

    int codigoErro() const { return m_codigo; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    // After the first failure every later write is refused without touching the descriptor, so
    // codigoErro keeps the first reason. An errno of 0 becomes EIO, so a failure is never read as
    // 0.
    qint64 writeData(const char* dados, qint64 tamanho) override {
        if (m_codigo != 0) {
            return -1;
        }
        if (!gravaNoDescritor(m_descritor, std::string_view(dados, static_cast<std::size_t>(tamanho)))) {
            m_codigo = errno != 0 ? errno : EIO;
            return -1;
        }
        return tamanho;
    }

private:
    int m_descritor;
    int m_codigo = 0;
};

// The size given at creation is replaced by `pontos`, so any fractional size can be asked for.
QFont fonteCorpo(double pontos) {
    QFont fonte = fonteCourierNew(13);
    fonte.setPointSizeF(pontos);
    return fonte;
}

QFont fonteCabecalho(double pontos, bool negrito) {
    QFont fonte = fonteVerdana(13, negrito);
    fonte.setPointSizeF(pontos);
    return fonte;
}

} // namespace

// Shared by both passes and by its own destructor, which removes the work files on every path out.
struct SaidaPdf::Estado {
    fs::path destino;
    fs::path trabalho;      // the PDF being written
    fs::path trabalhoCorpo; // the body
    AntesDeRenomear antesDeRenomear;
    Andamento* andamento = nullptr;
    std::atomic<double>* paginas = nullptr;
    std::optional<Descritor> descritorCorpo;
    std::unique_ptr<CorpoContado> corpo;
    std::unique_ptr<FormatoTexto> texto;
    InfoRelatorio info;

    ~Estado() {
        // texto goes first because it was built on a reference to *corpo, and corpo goes before
        // the descriptor whose number it writes to; only then are both work files unlinked.
        texto.reset();
        corpo.reset();
        descritorCorpo.reset();
        ::unlink(trabalhoCorpo.c_str());
        ::unlink(trabalho.c_str());
    }
};

SaidaPdf::SaidaPdf(std::unique_ptr<Estado> estado) : m_estado(std::move(estado)) {}

SaidaPdf::~SaidaPdf() = default;

Resultado<std::unique_ptr<SaidaPdf>> SaidaPdf::cria(const fs::path& destino, AntesDeRenomear antesDeRenomear,
                                                    Andamento* andamento, std::atomic<double>* paginas) {
    if (nomeRecusado(destino)) {
        return Erro::doSistema(Erro::Tipo::Gravar, destino, EINVAL);
    }
    auto e = std::make_unique<Estado>();
    e->destino = destino;
    // For "rel.pdf" the PDF's work file is made beside "rel.pdf" and the body's beside
    // "rel.pdf.corpo", so the two never share a name.
    e->trabalho = trabalhoAoLado(destino);
    e->trabalhoCorpo = trabalhoAoLado(fs::path(destino).concat(".corpo"));
    e->antesDeRenomear = std::move(antesDeRenomear);
    e->andamento = andamento;
    e->paginas = paginas;
    // The body file is opened with 0600, for its owner only; the PDF's work file is opened with
    // 0666 and left to the umask.
    const int fd = abreCaminho(e->trabalhoCorpo, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        // The user knows the PDF, not its work files.
        return Erro::doSistema(Erro::Tipo::Gravar, destino, errno);
    }
    // descritorCorpo owns the descriptor; CorpoContado only keeps its number.
    e->descritorCorpo.emplace(fd);
    e->corpo = std::make_unique<CorpoContado>(fd, destino);
    e->texto = std::make_unique<FormatoTexto>(*e->corpo);
    return std::unique_ptr<SaidaPdf>(new SaidaPdf(std::move(e)));
}

void SaidaPdf::inicia(const InfoRelatorio& info) {
    // Kept for the pages, which take the PDF's title and the first page's heading from it.
    m_estado->info = info;
    m_estado->texto->inicia(info);
}

void SaidaPdf::tabela(const TabelaRelatorio& tabela) {
    m_estado->texto->tabela(tabela);
}

void SaidaPdf::linha(std::span<const Valor> valores) {
    m_estado->texto->linha(valores);
}

void SaidaPdf::itens(std::span<const ItemRelatorio> itens) {
    m_estado->texto->itens(itens);
}

Resultado<void> SaidaPdf::conclui() {
    Estado& e = *m_estado;
    // The body is concluded before the pages are laid out, so the line count and widest width they
    // use are final. If it fails, conclui returns at once and no PDF work file is made.
    if (auto r = e.corpo->conclui(); !r) {
        return r;
    }
    // A failed or cancelled page pass removes the PDF's work file here; the body's file goes when
    // Estado is destroyed.
    if (auto r = escrevePaginas(); !r) {
        ::unlink(e.trabalho.c_str());
        return r;
    }
    return concluiSubstituicao(e.destino, e.trabalho, e.antesDeRenomear);
}

Resultado<void> SaidaPdf::escrevePaginas() {
    Estado& e = *m_estado;
    // Cancelling is only possible when an Andamento was given; likewise informa does nothing
    // without a counter.
    const auto cancelado = [&e] { return e.andamento != nullptr && e.andamento->cancelado(); };
    const auto informa = [&e](double fracao) {
        if (e.paginas != nullptr) {
            e.paginas->store(fracao, std::memory_order_relaxed);
        }
    };
    const int fd = abreCaminho(e.trabalho, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) {
        return Erro::doSistema(Erro::Tipo::Gravar, e.destino, errno);
    }
    // arquivo is declared before the device and the writer, so it is destroyed after them and the
    // descriptor stays open while they finish.
    const Descritor arquivo(fd);
    DispositivoDescritor dispositivo(fd);
    const std::uint64_t linhas = e.corpo->linhas();
    // The orientation is chosen from the widest line, before the page size and margins are set.
    const bool paisagem = paisagemPdf(e.corpo->maisLarga());

    QPdfWriter escritor(&dispositivo);
    escritor.setResolution(kResolucao);
    escritor.setCreator(u"VELDRA 9"_s);
    escritor.setTitle(paraQt(e.info.titulo));
    escritor.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), paisagem ? QPageLayout::Landscape : QPageLayout::Portrait,
                    QMarginsF(kMargemMm, kMargemMm, kMargemMm, kMargemMm), QPageLayout::Millimeter));
    QPainter pintor;
    // When begin fails, the device's saved errno is reported if a write failed, and EIO otherwise.
    if (!pintor.begin(&escritor)) {
        return Erro::doSistema(Erro::Tipo::Gravar, e.destino,
                               dispositivo.codigoErro() != 0 ? dispositivo.codigoErro() : EIO);
    }
    // The painter's area inside the margins, in device units.
    const QRectF area(QPointF(0, 0), QSizeF(escritor.width(), escritor.height()));

    // The body's font: every character of a fixed-width font is as wide as "M".
    const double avancoPorPonto =
        QFontMetricsF(fonteCorpo(kTamanhoMaximo), &escritor).horizontalAdvance(u'M') / kTamanhoMaximo;
    // A little room for the rounding of the glyphs' positions.
    const double tamanho =
        tamanhoFontePdf(e.corpo->maisLarga(), area.width() * 0.995, avancoPorPonto, kTamanhoMaximo);
    // The advance of "M" at 10 points divided by 10 gives the advance per point; for example, 60
    // units becomes 6. The size is worked out from that, from the widest line in bytes and from
    // 99.5% of the area's width.
    const QFont corpo = fonteCorpo(tamanho);
    const QFontMetricsF medidasCorpo(corpo, &escritor);
    // Every body line, blank or not, takes this height, and the page capacities below are counted
    // in it.
    const double alturaLinha = medidasCorpo.lineSpacing();

    const QFont rodape = fonteCabecalho(8, false);
    const QFontMetricsF medidasRodape(rodape, &escritor);
    // Two footer lines are kept free at the foot of every page, and the footer is drawn in the
    // lower of them.
    const double alturaRodape = medidasRodape.lineSpacing() * 2;

    // The first page's heading: the title, then the agreement, the inputs and when it was made.
    const QFont titulo = fonteCabecalho(12, true);
    const QFont descricao = fonteCabecalho(9, false);
    const QFontMetricsF medidasTitulo(titulo, &escritor);
    const QFontMetricsF medidasDescricao(descricao, &escritor);
    // The heading's height is 1.3 title lines, one line per description line and one more for the
    // gap that holds the separator. With 4 description lines, that is 1.3 title lines plus 5
    // description lines.
    const std::vector<std::string> linhasDescricao = descricaoRelatorio(e.info);
    const double alturaCabecalho =
        medidasTitulo.lineSpacing() * 1.3 +
        medidasDescricao.lineSpacing() * static_cast<double>(linhasDescricao.size()) +
        medidasDescricao.lineSpacing();

    const double alturaTexto = area.height() - alturaRodape;
    // A page holds its height over the line height, rounded down but never below 1, so a heading
    // taller than the page still leaves the first page one line. For example, 700 units at 12 per
    // line gives 58.
    const auto capacidade = [&](double altura) {
        return static_cast<std::size_t>(std::max(1.0, std::floor(altura / alturaLinha)));
    };
    const std::size_t primeira = capacidade(alturaTexto - alturaCabecalho);
    const std::size_t demais = capacidade(alturaTexto);
    // The page count is known before drawing starts, so every footer can show the total.
    const std::size_t paginas = paginasPdf(linhas, primeira, demais);

    std::size_t pagina = 1;
    // The footer reads pagina when it runs, so it shows the number of the page being closed.
    const auto escreveRodape = [&] {
        pintor.setFont(rodape);
        pintor.drawText(
            QRectF(0, area.height() - medidasRodape.lineSpacing(), area.width(), medidasRodape.lineSpacing()),
            Qt::AlignHCenter | Qt::AlignBottom, paraQt(rodapePdf(pagina, paginas)));
    };

    double y = 0;
    pintor.setFont(titulo);
    pintor.drawText(QPointF(0, y + medidasTitulo.ascent()), paraQt(e.info.titulo));
    y += medidasTitulo.lineSpacing() * 1.3;
    pintor.setFont(descricao);
    for (const auto& texto : linhasDescricao) {
        pintor.drawText(QPointF(0, y + medidasDescricao.ascent()), paraQt(texto));
        y += medidasDescricao.lineSpacing();
    }
    // The separator lies half a description line below the last description line, inside the extra
    // line the heading's height keeps for it.
    const double separador = y + medidasDescricao.lineSpacing() / 2;
    pintor.drawLine(QPointF(0, separador), QPointF(area.width(), separador));
    // The body starts at the heading's height, one description line below the last description
    // line.
    y = alturaCabecalho;

    // The body file is read back from its start; a failure to open it is reported under the PDF's
    // name.
    auto leitor = LeitorLinhas::abre(e.trabalhoCorpo);
    if (!leitor) {
        return Erro::doSistema(Erro::Tipo::Gravar, e.destino,
                               leitor.erro().codigoSistema != 0 ? leitor.erro().codigoSistema : EIO);
    }
    pintor.setFont(corpo);
    std::size_t naPagina = 0;
    std::size_t capacidadePagina = primeira;
    std::uint64_t escritas = 0;
    std::string_view linha;
    while (leitor->proxima(linha)) {
        // A new page begins only when one more line arrives, so a body that fills its last page
        // exactly leaves no empty page after it.
        if (naPagina == capacidadePagina) {
            escreveRodape();
            // Cancelling is checked only between pages, after the finished page has its footer.
            if (cancelado()) {
                pintor.end();
                return Erro::deConteudo(std::string("Operação cancelada."_w));
            }
            escritor.newPage();
            ++pagina;
            naPagina = 0;
            capacidadePagina = demais;
            y = 0;
            // The footer changed the painter's font, so the body font is set again.
            pintor.setFont(corpo);
            // The fraction is lines written over lines counted, and the max avoids a division by
            // zero on an empty body. For example, 5000 of 20000 lines gives 0.25.
            informa(static_cast<double>(escritas) / static_cast<double>(std::max<std::uint64_t>(linhas, 1)));
        }
        // A blank line draws nothing but still moves y down.
        if (!linha.empty()) {
            pintor.drawText(QPointF(0, y + medidasCorpo.ascent()), paraQt(linha));
        }
        y += alturaLinha;
        ++naPagina;
        ++escritas;
    }
    // The loop also ends when reading fails; falhou tells that apart from the end of the file.
    if (leitor->falhou()) {
        pintor.end();
        return Erro::doSistema(Erro::Tipo::Gravar, e.destino,
                               leitor->erro().codigoSistema != 0 ? leitor->erro().codigoSistema : EIO);
    }
    // This is the last page's footer; with an empty body, the only page still gets its heading and
    // footer.
    escreveRodape();
    const bool terminou = pintor.end();
    informa(1);
    // Both end's result and the device's saved error are checked, and the device's reason is
    // reported when it has one.
    if (!terminou || dispositivo.codigoErro() != 0) {
        return Erro::doSistema(Erro::Tipo::Gravar, e.destino,
                               dispositivo.codigoErro() != 0 ? dispositivo.codigoErro() : EIO);
    }
    return {};
}

} // namespace veldra
