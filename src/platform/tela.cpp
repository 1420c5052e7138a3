#include "platform/tela.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <optional>

namespace veldra {

using namespace Qt::StringLiterals;

namespace {

QScreen* telaDe(const QWidget& janela) {
    QScreen* tela = janela.screen();
    return tela != nullptr ? tela : QGuiApplication::primaryScreen();
}

// A window has its close box unless its title-bar buttons were chosen without it.
bool temBotaoFechar(const QWidget& janela) {
    const Qt::WindowFlags f = janela.windowFlags();
    return !(f & Qt::CustomizeWindowHint) || (f & Qt::WindowCloseButtonHint);
}

class FechaComAltF4 final : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() == QEvent::KeyPress) {
            const auto* tecla = static_cast<QKeyEvent*>(evento);
            QWidget* ativa = QApplication::activeWindow();
            if (tecla->key() == Qt::Key_F4 && tecla->modifiers() == Qt::AltModifier && ativa != nullptr &&
                temBotaoFechar(*ativa)) {
                ativa->close();
                return true;
            }
        }
        return QObject::eventFilter(objeto, evento);
    }
};

// The frame the window manager draws around a window on view: the frame geometry less the
// client geometry. Nothing when that makes no sense: while the window manager puts its frame
// around the window, Qt may read a frame of 1 x 1 pixel.
std::optional<QMargins> molduraVista(const QWidget& janela) {
    if (!janela.isVisible()) {
        return std::nullopt;
    }
    const QRect quadro = janela.frameGeometry();
    const QRect cliente = janela.geometry();
    const QMargins moldura(cliente.left() - quadro.left(), cliente.top() - quadro.top(),
                           quadro.right() - cliente.right(), quadro.bottom() - cliente.bottom());
    constexpr int kMaiorLado = 200;
    for (const int lado : {moldura.left(), moldura.top(), moldura.right(), moldura.bottom()}) {
        if (lado < 0 || lado > kMaiorLado) {
            return std::nullopt;
        }
    }
    return moldura;
}

// What a placed window keeps: the frame it had when last on view, and the placement under way
// until the window is first on view with its frame.
class Colocacao final : public QObject {
public:
    explicit Colocacao(QWidget& janela) : QObject(&janela), m_janela(janela) {
        janela.installEventFilter(this);
    }

    // Centred on `sobre`, or on the screen when there is none.
    void coloca(const QWidget* sobre) {
        m_sobre = sobre;
        if (!m_molduraConhecida && sobre != nullptr) {
            m_moldura = molduraVista(*sobre).value_or(QMargins());
        }
        m_tamanho = m_janela.size();
        m_janela.setGeometry(geometria());
        m_colocando = true;
    }

    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (objeto == &m_janela && evento->type() == QEvent::Show) {
            // The native window exists once the window is being shown; it tells when the window
            // is exposed, which is when the window manager has put its frame around it.
            if (QWindow* nativa = m_janela.windowHandle(); nativa != nullptr && nativa != m_nativa) {
                m_nativa = nativa;
                nativa->installEventFilter(this);
            }
        } else if (objeto == m_nativa && evento->type() == QEvent::Expose && m_colocando) {
            aoExpor();
        }
        return false;
    }

private:
    void aoExpor() {
        const auto moldura = molduraVista(m_janela);
        if (!moldura) {
            return;
        }
        m_colocando = false;
        m_molduraConhecida = true;
        const bool livre = !(m_janela.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
        if (*moldura != m_moldura) {
            m_moldura = *moldura;
            if (livre) {
                m_janela.setGeometry(geometria());
            }
        }
    }

    QRect geometria() const {
        const QWidget& referencia = m_sobre != nullptr ? *m_sobre : m_janela;
        const QScreen* tela = telaDe(referencia);
        const QRect area = tela != nullptr ? tela->availableGeometry() : QRect(QPoint(), m_tamanho);
        const bool centraNaJanela = m_sobre != nullptr && m_sobre->isVisible();
        const QPoint centro = centraNaJanela ? m_sobre->frameGeometry().center() : area.center();
        return geometriaNaArea(area, m_tamanho, m_moldura, centro);
    }

    QWidget& m_janela;
    QPointer<const QWidget> m_sobre;
    QPointer<QWindow> m_nativa;
    QMargins m_moldura;
    bool m_molduraConhecida = false;
    QSize m_tamanho;
    bool m_colocando = false;
};

Colocacao& colocacaoDe(QWidget& janela) {
    for (QObject* filho : janela.children()) {
        if (auto* colocacao = dynamic_cast<Colocacao*>(filho)) {
            return *colocacao;
        }
    }
    return *new Colocacao(janela);
}

} // namespace

QRect geometriaNaArea(const QRect& area, const QSize& tamanho, const QMargins& moldura,
                      const QPoint& centro) {
    const QSize maximo = area.size().shrunkBy(moldura);
    QRect quadro(QPoint(), tamanho.boundedTo(maximo).grownBy(moldura));
    quadro.moveCenter(centro);
    quadro.moveLeft(std::clamp(quadro.left(), area.left(), area.left() + area.width() - quadro.width()));
    quadro.moveTop(std::clamp(quadro.top(), area.top(), area.top() + area.height() - quadro.height()));
    return quadro.marginsRemoved(moldura);
}

void colocaSobre(QWidget& janela, const QWidget& sobre) {
    colocacaoDe(janela).coloca(&sobre);
}

void centralizaNaTela(QWidget& janela) {
    colocacaoDe(janela).coloca(nullptr);
}

void ocupaTela(QWidget& janela) {
    if (const QScreen* tela = telaDe(janela)) {
        // The window manager's frame goes inside the free area too: with the client alone the
        // size of it, the bottom of the window would lie off the screen.
        janela.setGeometry(
            tela->availableGeometry().marginsRemoved(molduraVista(janela).value_or(QMargins())));
    }
    janela.setWindowState(janela.windowState() | Qt::WindowMaximized);
}

bool semBarraDeTitulo() {
    const QString plataforma = QGuiApplication::platformName();
    return plataforma != "xcb"_L1 && !plataforma.startsWith("wayland"_L1);
}

void fechaComAltF4SemGerenciador(QApplication& aplicacao) {
    if (semBarraDeTitulo()) {
        aplicacao.installEventFilter(new FechaComAltF4(&aplicacao));
    }
}

} // namespace veldra
