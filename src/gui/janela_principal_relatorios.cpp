// The report handlers of the main window: each asks for what its report needs (a date, a
// period, a file), runs the report and shows what came of it.

#include "data/arquivos.h"
#include "gui/dialogo_data.h"
#include "gui/dialogo_periodo.h"
#include "gui/execucao_relatorio.h"
#include "gui/janela_extrato_cliente.h"
#include "gui/janela_principal.h"
#include "platform/plataforma.h"

namespace veldra {

namespace {

// The main window's file dialog (OpenDialog1).
constexpr std::string_view kTituloEscolhaArquivo = "Escolha o arquivo";
constexpr std::string_view kFiltrosArquivo = "Remessa|*.rem|Retorno|*.ret|Folha|*.fol|Texto|*.txt|Todos|*.*";
// The same types for the bank's answer, the return files first, in the return folder.
constexpr std::string_view kFiltrosRetorno = "Retorno|*.ret|Remessa|*.rem|Folha|*.fol|Texto|*.txt|Todos|*.*";

} // namespace

void JanelaPrincipal::relatorioEscolhido(TipoRelatorio tipo) {
    PedidoRelatorio pedido;
    pedido.tipo = tipo;
    if (!pedeEntrada(pedido)) {
        return;
    }
    executa(pedido);
}

// A line of the summary asks for its report with its inputs already filled in; like the menu,
// it does nothing while the reports are off (no clients).
void JanelaPrincipal::relatorioDoResumo(const PedidoRelatorio& pedido) {
    if (!m_menuHabilitado) {
        return;
    }
    PedidoRelatorio completo = pedido;
    if (completo.tipo == TipoRelatorio::AGerarTodos) {
        completo.dataEvento = m_dataEvento;
    }
    executa(completo);
}

void JanelaPrincipal::executa(const PedidoRelatorio& pedido) {
    const DesfechoRelatorio desfecho =
        executaRelatorio(m_plataforma, pedido, m_tabela, m_pastaPrograma, m_dados);
    if (!desfecho.dataEvento.empty()) {
        m_dataEvento = desfecho.dataEvento;
    }
}

// The report's input, read from its dialog into the request. False when the user gave up
// where that ends the command silently (the date dialog cancelled, no file chosen); a period
// dialog closed without "OK" goes on with an empty period, which the report answers.
bool JanelaPrincipal::pedeEntrada(PedidoRelatorio& pedido) {
    switch (pedido.tipo) {
    case TipoRelatorio::AGerarData:
    case TipoRelatorio::Movimento:
        if (auto confirmada = m_dialogoData->pedeDataEvento(m_dataEvento)) {
            m_dataEvento = std::move(*confirmada);
            pedido.data = m_dataEvento;
            return true;
        }
        return false;
    case TipoRelatorio::AGerarTodos:
        pedido.dataEvento = m_dataEvento;
        return true;
    case TipoRelatorio::ArquivoGerado:
    case TipoRelatorio::ArquivoRetorno: {
        const bool retorno = pedido.tipo == TipoRelatorio::ArquivoRetorno;
        if (auto arquivo = m_plataforma.escolheArquivo(
                kTituloEscolhaArquivo, retorno ? kFiltrosRetorno : kFiltrosArquivo,
                retorno ? pastaDeTexto(m_tabela.pastaRetorno()) : std::filesystem::path())) {
            pedido.arquivo = std::move(*arquivo);
            return true;
        }
        return false;
    }
    default:
        break;
    }
    if (usaPeriodo(pedido.tipo)) {
        if (auto periodo = m_dialogoPeriodo->pedePeriodoDesejado()) {
            pedido.de = std::move(periodo->de);
            pedido.ate = std::move(periodo->ate);
        }
    }
    return true;
}

// The statement window stays open beside this one, without blocking it.
void JanelaPrincipal::abreExtrato() {
    m_extrato->show();
    m_extrato->raise();
    m_extrato->activateWindow();
}

} // namespace veldra
