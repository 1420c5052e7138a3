#include "platform/campos.h"

#include "platform/atalhos.h"
#include "platform/plataforma.h"
#include "platform/texto_qt.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProxyStyle>
#include <QTimer>
#include <QValidator>

namespace veldra {

using namespace Qt::StringLiterals;

namespace {

class ValidadorMaiusculas final : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& texto, int&) const override {
        texto = texto.toUpper();
        return Acceptable;
    }
};

class EnterComoTab final : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() != QEvent::KeyPress) {
            return false;
        }
        if (!ehEnter(*static_cast<QKeyEvent*>(evento))) {
            return false;
        }
        // A Tab of the field's own: the window moves the focus as it does for the Tab key.
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QApplication::sendEvent(objeto, &tab);
        return true;
    }
};

class AoSair final : public QObject {
public:
    AoSair(QWidget& campo, std::function<void()> acao) : QObject(&campo), m_acao(std::move(acao)) {}

    bool eventFilter(QObject*, QEvent* evento) override {
        if (evento->type() == QEvent::FocusIn) {
            m_temFoco = true;
        } else if (evento->type() == QEvent::FocusOut) {
            // A focus move that an earlier check overrode still tells the field it was meant
            // to get that it loses the focus: a field left that way never had it.
            const bool tinhaFoco = m_temFoco;
            m_temFoco = false;
            const Qt::FocusReason motivo = static_cast<QFocusEvent*>(evento)->reason();
            if (tinhaFoco && motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason) {
                m_acao();
            }
        }
        return false;
    }

private:
    std::function<void()> m_acao;
    bool m_temFoco = false;
};

} // namespace

void tornaMaiusculo(QLineEdit& campo) {
    campo.setValidator(new ValidadorMaiusculas(&campo));
}

void mostraComoSenha(QLineEdit& campo) {
    campo.setEchoMode(QLineEdit::Password);
    campo.setStyleSheet(u"lineedit-password-character: 42"_s);
}

void tornaCampoData(QLineEdit& campo) {
    // Qt's letters are the reverse of the mask's: 0 is an optional digit, 9 a required one.
    campo.setInputMask(u"00/00/9999;_"_s);
}

QLineEdit* criaCampoData(QWidget& pai, const char* nome, int esquerda, int topo) {
    auto* campo = new QLineEdit(&pai);
    campo->setObjectName(QString::fromUtf8(nome));
    campo->setGeometry(esquerda, topo, 105, 24);
    tornaCampoData(*campo);
    enterComoTab(*campo);
    return campo;
}

std::string textoCampoData(const QLineEdit& campo) {
    return deQt(campo.displayText().replace(QLatin1Char('_'), QLatin1Char(' ')));
}

void enterComoTab(QWidget& campo) {
    campo.installEventFilter(new EnterComoTab(&campo));
}

void aoSairDoCampo(QWidget& campo, std::function<void()> acao) {
    campo.installEventFilter(new AoSair(campo, std::move(acao)));
}

void aposMudancaDeFoco(QWidget& janela, std::function<void()> passo) {
    QTimer::singleShot(0, &janela, [&janela, passo = std::move(passo)] {
        if (janela.isVisible()) {
            passo();
        }
    });
}

void mensagemAposFoco(Plataforma& plataforma, QWidget& janela, std::string texto) {
    aposMudancaDeFoco(janela, [&plataforma, texto = std::move(texto)] { plataforma.mensagem(texto); });
}

namespace {

class EstiloListaAbaixo final : public QProxyStyle {
public:
    int styleHint(StyleHint dica, const QStyleOption* opcao, const QWidget* widget,
                  QStyleHintReturn* retorno) const override {
        if (dica == QStyle::SH_ComboBox_Popup) {
            return 0;
        }
        return QProxyStyle::styleHint(dica, opcao, widget, retorno);
    }
};

} // namespace

void abreListaAbaixo(QComboBox& lista) {
    // The application's style underneath; the list owns its style.
    auto* estilo = new EstiloListaAbaixo;
    estilo->setParent(&lista);
    lista.setStyle(estilo);
}

} // namespace veldra
