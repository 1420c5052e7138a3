#include "gui/dialogo_periodo.h"

#include "platform/atalhos.h"
#include "platform/campos.h"
#include "platform/fontes.h"
#include "platform/plataforma.h"
#include "platform/rotulos.h"
#include "platform/tela.h"
#include "platform/texto_qt.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>

namespace veldra {

using namespace Qt::StringLiterals;

namespace {

// The shortcuts' object names and captions, "&" before the access letter.
constexpr struct {
    const char* nome;
    const char* legenda;
    AtalhoPeriodo atalho;
} kAtalhos[] = {
    {"EsteMes", "&Este mês", AtalhoPeriodo::EsteMes},
    {"MesPassado", "&Mês passado", AtalhoPeriodo::MesPassado},
    {"UltimosDozeMeses", "Últimos &12 meses", AtalhoPeriodo::UltimosDozeMeses},
};

} // namespace

DialogoPeriodo::DialogoPeriodo(Plataforma& plataforma)
    : QDialog(nullptr,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_plataforma(plataforma) {
    setObjectName("TForm30");
    setWindowTitle(u"Digite o intervalo de datas pretendido"_s);
    setFont(fonteVerdana(13));
    // Wide enough for the whole title in a window manager's title bar.
    resize(424, 204);

    m_aviso = criaRotulo(*this, "Label5", {}, 8, 8, fonteCourierNew(11), Qt::red);
    criaRotulo(*this, "Label3", u"Data Inícial"_s, 92, 40);
    criaRotulo(*this, "Label1", u"DE:"_s, 52, 64);
    m_inicio = criaCampoData(*this, "MaskEdit1", 92, 60);
    criaRotulo(*this, "Label4", u"Data Final"_s, 260, 40);
    criaRotulo(*this, "Label2", u"ATÉ"_s, 220, 64);
    m_fim = criaCampoData(*this, "MaskEdit2", 260, 60);
    m_ok = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), u"OK"_s, this);
    m_ok->setObjectName("BitBtn1");
    m_ok->setGeometry(168, 112, 89, 33);

    aoSairDoCampo(*m_inicio, [this] { aplica(saiDataInicial(textoCampoData(*m_inicio))); });
    aoSairDoCampo(*m_fim,
                  [this] { aplica(saiDataFinal(textoCampoData(*m_inicio), textoCampoData(*m_fim))); });
    setTabOrder(m_inicio, m_fim);
    setTabOrder(m_fim, m_ok);
    criaAtalhos();
    // No cancel button: Esc closes the dialog without a period.
    teclasDoWindows(*this);
    connect(m_ok, &QPushButton::clicked, this, &DialogoPeriodo::confirma);
}

// A row of shortcuts below "OK", after it in the tab order. Tab takes the focus to them, a click
// does not: the field keeps it, and its check runs on the dates the shortcut put in.
void DialogoPeriodo::criaAtalhos() {
    auto* area = new QWidget(this);
    area->setGeometry(8, 160, 408, 32);
    auto* linha = new QHBoxLayout(area);
    linha->setContentsMargins(0, 0, 0, 0);
    linha->addStretch();
    QWidget* anterior = m_ok;
    for (const auto& b : kAtalhos) {
        auto* botao = new QPushButton(QString::fromUtf8(b.legenda), area);
        botao->setObjectName(b.nome);
        botao->setFocusPolicy(Qt::TabFocus);
        linha->addWidget(botao);
        setTabOrder(anterior, botao);
        anterior = botao;
        connect(botao, &QPushButton::clicked, this, [this, atalho = b.atalho] { preencheAtalho(atalho); });
    }
    linha->addStretch();
}

std::optional<PeriodoDigitado> DialogoPeriodo::pedePeriodo(std::string_view aviso) {
    m_avisoIntervalo = aviso;
    m_periodo.reset();
    m_plataforma.exibeModal(*this);
    return m_periodo;
}

void DialogoPeriodo::showEvent(QShowEvent* evento) {
    if (!evento->spontaneous()) {
        prepara();
        centralizaNaTela(*this);
    }
    QDialog::showEvent(evento);
}

// Each opening starts with empty fields, no period, and "OK" off.
void DialogoPeriodo::prepara() {
    defineTexto(*m_aviso, paraQt(textoAviso(m_avisoIntervalo)));
    m_inicio->clear();
    m_fim->clear();
    m_periodo.reset();
    m_ok->setEnabled(false);
    m_inicio->setFocus();
}

// Both fields filled, then what leaving the end field with them does: "OK" enabled and
// focused.
void DialogoPeriodo::preencheAtalho(AtalhoPeriodo atalho) {
    const PeriodoDigitado periodo = periodoDoAtalho(atalho, m_plataforma.hoje());
    m_inicio->setText(paraQt(periodo.de));
    m_fim->setText(paraQt(periodo.ate));
    aplica(saiDataFinal(periodo.de, periodo.ate));
}

void DialogoPeriodo::confirma() {
    const ReacaoPeriodo reacao = saiDataFinal(textoCampoData(*m_inicio), textoCampoData(*m_fim));
    if (!reacao.aceita()) {
        aplica(reacao);
        return;
    }
    m_periodo = PeriodoDigitado{textoCampoData(*m_inicio), textoCampoData(*m_fim)};
    accept();
}

// The focus moves before "OK" is disabled: disabling the button that is taking the focus
// would pass the focus on to the next field and run that field's check.
void DialogoPeriodo::aplica(const ReacaoPeriodo& reacao) {
    if (reacao.okHabilitado == true) {
        m_ok->setEnabled(true);
    }
    // In the order of ReacaoPeriodo::Foco: Segue, DataInicial, DataFinal, Ok.
    QWidget* const foco[] = {nullptr, m_inicio, m_fim, m_ok};
    if (QWidget* destino = foco[static_cast<int>(reacao.foco)]) {
        destino->setFocus();
    }
    if (reacao.okHabilitado == false) {
        m_ok->setEnabled(false);
    }
    if (!reacao.mensagem.empty()) {
        mensagemAposFoco(m_plataforma, *this, reacao.mensagem);
    }
}

} // namespace veldra
