// The access screen's start-up steps, run once when it is first shown.

#include "data/arquivos.h"
#include "platform/plataforma.h"
#include "platform/rotulos.h"
#include "platform/texto_qt.h"
#include "startup/acesso.h"
#include "startup/importacao.h"
#include "startup/preparacao.h"
#include "startup/primeira_execucao.h"
#include "startup/ui/tform16.h"
#include "startup/ui/tform7.h"
#include "startup/verificacao_data.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace veldra {

void TForm7::FormActivate() {
    if (!existeArquivo(m_pastaPrograma, kArquivoParametros) && !fazarqteste()) {
        return;
    }
    if (!passou(m_plataforma, parametros(m_tabela, m_pastaPrograma))) {
        return;
    }
    if (!passou(m_plataforma, preparaPastaDados(m_tabela))) {
        return;
    }
    if (existeImportacao(m_tabela) && !ImportarParametros()) {
        return;
    }
    defineTexto(*m_label7, paraQt(textoVersao()));
    atualizaRelogio();
    m_bitBtn5->setEnabled(false);
    m_acessoLiberado = false;
    m_edit1->clear();
    m_edit2->clear();
    verificaData();
}

// The first run in a folder without a parameter file: the three answers are checked
// together; any problem ends the program, good answers make the agreement's files.
bool TForm7::fazarqteste() {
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
    return passou(m_plataforma, criaArquivosIniciais(m_pastaPrograma, respostas));
}

bool TForm7::ImportarParametros() {
    if (!passou(m_plataforma, importaParametros(m_tabela, m_pastaPrograma))) {
        return false;
    }
    if (m_confirmacao->pergunta(perguntaExcluirDados())) {
        return passou(m_plataforma, esvaziaClientesELancamentos(m_tabela));
    }
    return true;
}

// The regional short date must read day first with "/" separators, and today must not be
// earlier than 1 July 2014; otherwise the program ends.
void TForm7::verificaData() {
    const VerificacaoData resultado =
        verificaDataSistema(m_plataforma.padraoDataCurta(), m_plataforma.hoje());
    if (resultado != VerificacaoData::Ok) {
        m_plataforma.mensagem(mensagemVerificacaoData(resultado));
        close();
    }
}

} // namespace veldra
