// The access screen's login: user name, password, "Acessar" and "Sair".

#include "common/texto.h"
#include "desktop/acesso.h"
#include "gui/janela_principal.h"
#include "gui/tela_acesso.h"
#include "platform/campos.h"
#include "platform/plataforma.h"
#include "platform/rotulos.h"
#include "platform/texto_qt.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace veldra {

void TelaAcesso::limpaUsuario() {
    m_usuario->setText(paraQt(LimpaTexto(deQt(m_usuario->text()))));
}

// The check runs each time the focus leaves the password field. The focus it gives wins
// over the move that made the field lose it. A wrong user name empties the fields before
// its message; a wrong password is told first, and then its field is emptied.
void TelaAcesso::confereLogin() {
    const ResultadoLogin resultado = verificaLogin(deQt(m_usuario->text()), deQt(m_senha->text()), m_tabela);
    switch (resultado) {
    case ResultadoLogin::UsuarioNaoCadastrado:
        m_usuario->clear();
        m_senha->clear();
        m_sair->setFocus();
        m_acessoLiberado = false;
        m_acessar->setEnabled(false);
        mensagemAposFoco(m_plataforma, *this, std::string(mensagemLogin(resultado)));
        return;
    case ResultadoLogin::SenhaInvalida:
        m_acessoLiberado = false;
        aposMudancaDeFoco(*this, [this, resultado] {
            m_plataforma.mensagem(mensagemLogin(resultado));
            m_senha->clear();
            m_sair->setFocus();
            m_acessar->setEnabled(false);
        });
        return;
    case ResultadoLogin::Aceito:
        m_acessoLiberado = true;
        if (codigoConvenioCompleto(m_tabela)) {
            defineTexto(*m_nomeConvenio, paraQt(m_tabela.nomeConvenio()));
            m_acessar->setEnabled(true);
            m_acessar->setFocus();
        } else {
            m_acessar->setEnabled(false);
        }
        return;
    }
}

void TelaAcesso::acessa() {
    // A click on "Acessar" that took the focus from a wrong password arrives before the
    // check's message has disabled the button.
    if (!m_acessoLiberado) {
        return;
    }
    if (!passou(m_plataforma, registraAcesso(m_tabela, m_plataforma.hoje(), m_plataforma.horaAtual(),
                                             m_plataforma.antesDeRenomear()))) {
        return;
    }
    m_plataforma.exibeModal(*m_principal);
}

void TelaAcesso::sai() {
    close();
}

} // namespace veldra
