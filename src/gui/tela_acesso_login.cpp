// The access screen's login: user name, password, "Acessar" and "Sair".

#include "common/texto.h"
#include "desktop/acesso.h"
#include "gui/janela_principal.h"
#include "gui/tela_acesso.h"
#include "platform/plataforma.h"
#include "platform/rotulos.h"
#include "platform/texto_qt.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace veldra {

void TelaAcesso::limpaUsuario() {
    m_usuario->setText(paraQt(LimpaTexto(deQt(m_usuario->text()))));
}

// The check runs each time the focus leaves the password field. The focus it gives wins
// over the move that made the field lose it.
void TelaAcesso::confereLogin() {
    const ResultadoLogin resultado = verificaLogin(deQt(m_usuario->text()), deQt(m_senha->text()), m_tabela);
    switch (resultado) {
    case ResultadoLogin::UsuarioNaoCadastrado:
        m_usuario->clear();
        m_senha->clear();
        m_sair->setFocus();
        m_acessoLiberado = false;
        m_acessar->setEnabled(false);
        mensagemAposFoco(mensagemLogin(resultado));
        return;
    case ResultadoLogin::SenhaInvalida:
        m_acessoLiberado = false;
        mensagemAposFoco(mensagemLogin(resultado));
        m_senha->clear();
        m_sair->setFocus();
        m_acessar->setEnabled(false);
        return;
    case ResultadoLogin::Aceito:
        m_acessoLiberado = true;
        if (codigoConvenioCompleto(m_tabela)) {
            defineTexto(*m_nomeConvenio, paraQt(m_tabela[6]));
            m_acessar->setEnabled(true);
            m_acessar->setFocus();
        } else {
            m_acessar->setEnabled(false);
        }
        return;
    }
}

// The message waits until the focus change that ran the check is over: a modal box opened
// in the middle of it would leave the focus half-moved.
void TelaAcesso::mensagemAposFoco(std::string_view texto) {
    QTimer::singleShot(0, this, [this, mensagem = std::string(texto)] { m_plataforma.mensagem(mensagem); });
}

void TelaAcesso::acessa() {
    if (!passou(m_plataforma, registraAcesso(m_tabela, m_plataforma.hoje(), m_plataforma.horaAtual()))) {
        return;
    }
    m_plataforma.exibeModal(*m_principal);
}

void TelaAcesso::sai() {
    close();
}

} // namespace veldra
