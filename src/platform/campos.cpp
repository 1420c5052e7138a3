#include "platform/campos.h"

#include <QLineEdit>
#include <QValidator>

namespace veldra {

namespace {

class ValidadorMaiusculas final : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& texto, int&) const override {
        texto = texto.toUpper();
        return Acceptable;
    }
};

} // namespace

void tornaMaiusculo(QLineEdit& campo) {
    campo.setValidator(new ValidadorMaiusculas(&campo));
}

void mostraComoSenha(QLineEdit& campo) {
    campo.setEchoMode(QLineEdit::Password);
    campo.setStyleSheet("lineedit-password-character: 42");
}

} // namespace veldra
