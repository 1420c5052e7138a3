// The access screen's start-up steps, run once when it is first shown.

#include "data/arquivos.h"
#include "desktop/acesso.h"
#include "desktop/importacao.h"
#include "desktop/preparacao.h"
#include "desktop/primeira_execucao.h"
#include "desktop/verificacao_data.h"
#include "gui/dialogo_confirmacao.h"
#include "gui/tela_acesso.h"
#include "platform/plataforma.h"
#include "platform/rotulos.h"
#include "platform/texto_qt.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace veldra {

void TelaAcesso::executaInicio() {
    if (!existeArquivo(m_pastaPrograma, kArquivoParametros) && !configuraPrimeiraExecucao()) {
        return;
    }
    if (!passou(m_plataforma, carregaParametros(m_tabela, m_pastaPrograma))) {
        return;
    }
    if (!passou(m_plataforma, preparaPastaDados(m_tabela))) {
        return;
    }
    if (existeImportacao(m_tabela) && !importaParametros()) {
        return;
    }
    defineTexto(*m_versao, paraQt(textoVersao()));
    atualizaRelogio();
    reiniciaLogin();
    verificaData();
}

// The first run in a folder without a parameter file: the three answers are checked
// together; any problem ends the program, good answers make the agreement's files. A folder
// whose path the parameter file cannot hold ends the program before anything is asked.
bool TelaAcesso::configuraPrimeiraExecucao() {
    if (const auto recusa = verificaPastaPrograma(m_pastaPrograma)) {
        m_plataforma.mensagem(*recusa);
        close();
        return false;
    }
    RespostasConvenio respostas;
    std::string* const campos[] = {&respostas.codigo, &respostas.nome, &respostas.conta};
    for (std::size_t i = 0; i < kPerguntasConvenio.size(); ++i) {
        const PerguntaConvenio& p = kPerguntasConvenio[i];
        *campos[i] = m_plataforma.entrada(p.titulo, p.pergunta, p.padrao);
    }
    if (const auto erro = verificaRespostas(respostas)) {
        m_plataforma.mensagem(*erro);
        close();
        return false;
    }
    return passou(m_plataforma,
                  criaArquivosIniciais(m_pastaPrograma, respostas, m_plataforma.antesDeRenomear()));
}

bool TelaAcesso::importaParametros() {
    if (!passou(m_plataforma,
                veldra::importaParametros(m_tabela, m_pastaPrograma, m_plataforma.antesDeRenomear()))) {
        return false;
    }
    if (m_confirmacao->pergunta(perguntaExcluirDados())) {
        return passou(m_plataforma, esvaziaClientesELancamentos(m_tabela));
    }
    return true;
}

// The regional short date must read day first with "/" separators, and today must not be
// earlier than 1 July 2014; otherwise the program ends.
void TelaAcesso::verificaData() {
    const VerificacaoData resultado =
        verificaDataSistema(m_plataforma.padraoDataCurta(), m_plataforma.hoje());
    if (resultado != VerificacaoData::Ok) {
        m_plataforma.mensagem(mensagemVerificacaoData(resultado));
        close();
    }
}

} // namespace veldra
