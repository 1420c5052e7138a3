// The table window over a report's rows: its columns and description, a click on a header
// sorting by that column (money as numbers, dates as dates, again the other way round), the
// search as the user types ("ang" finds ÂNGELA), the count and sums of what is shown, Ctrl+C
// copying the selected rows as tab-separated text, and the table picked in a report of several.

#include "common/cp1252.h"
#include "common/dinheiro.h"
#include "dados_teste.h"
#include "gui/comandos_dados.h"
#include "gui/janela_principal.h"
#include "gui/janela_tabela.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QWindow>
#include <algorithm>

namespace veldra::testes {
namespace {

class Tabela : public Relatorios {
protected:
    JanelaTabela& janelaTabela() {
        JanelaTabela* janela = m_janelas->dados().janelaTabela();
        if (janela == nullptr) {
            throw std::runtime_error("no table window");
        }
        return *janela;
    }
    QTableView& vista() { return componente<QTableView>(janelaTabela(), "Tabela"); }
    QAbstractItemModel& modelo() { return *vista().model(); }

    // The texts of a column, top to bottom.
    QStringList coluna(int c) {
        QStringList textos;
        for (int l = 0; l < modelo().rowCount(); ++l) {
            textos.append(modelo().index(l, c).data().toString());
        }
        return textos;
    }

    QStringList cabecalhos() {
        QStringList nomes;
        for (int c = 0; c < modelo().columnCount(); ++c) {
            nomes.append(modelo().headerData(c, Qt::Horizontal).toString());
        }
        return nomes;
    }

    // A click on the header of column `c`, as the user sorts.
    void clicaCabecalho(int c) {
        QHeaderView& cabecalho = *vista().horizontalHeader();
        QTest::mouseClick(cabecalho.viewport(), Qt::LeftButton, {},
                          QPoint(cabecalho.sectionViewportPosition(c) + cabecalho.sectionSize(c) / 2,
                                 cabecalho.height() / 2));
    }

    // The report of `comando` shown, then its table by Ctrl+Shift+T, waited for on view.
    void mostraTabela(JanelaPrincipal& janela, const ComandoMenu& comando,
                      const std::optional<std::filesystem::path>& arquivo = std::nullopt) {
        executaComando(m_plataforma, janela, comando, arquivo);
        ativa(janela);
        comandoDados(m_plataforma, janela, Qt::Key_T);
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == janelaTabela().windowHandle(); }));
        processaEventos();
    }
};

// The search box's text replaced by `texto`, typed.
void digitaSobreTudoEm(QLineEdit& campo, const QString& texto) {
    campo.selectAll();
    QTest::keyClick(&campo, Qt::Key_Delete);
    digita(campo, texto);
}

const ComandoMenu kConcluidos{"RelatriodeLanamentosConcludos1", Qt::Key_I, {"01012025", "07122026"}};

TEST_F(Tabela, SortsSearchesSumsAndCopies) {
    geraDemo();
    acessa({[&](JanelaPrincipal& janela) {
        mostraTabela(janela, kConcluidos);
        EXPECT_TRUE(janelaTabela().windowTitle().contains("LANÇAMENTOS CONCLUÍDOS"));
        EXPECT_EQ(componente<QLabel>(janelaTabela(), "Descricao").text(),
                  "Convênio: 654321 - DOCES DA VOVÓ LTDA   ·   Período: 01/01/2025 a 07/12/2026   ·   "
                  "Gerado em 07/12/2026 14:05:33");
        ASSERT_EQ(cabecalhos(), (QStringList{"Nome", "Conta", "Valor", "Data"}));
        const int total = modelo().rowCount();
        ASSERT_GT(total, 20);
        // The report's own count and total line, as the table's items show them.
        const QString itens = componente<QLabel>(janelaTabela(), "Itens").text();
        EXPECT_TRUE(itens.startsWith("Lançamentos: " + QString::number(total) + "   ·   Total: "))
            << itens.toStdString();
        long long soma = 0;
        for (const QString& valor : coluna(2)) {
            soma += centavosDe(valor);
        }
        EXPECT_EQ(centavosDe(itens.section("Total: ", 1)), soma);
        const QString resumo = componente<QLabel>(janelaTabela(), "Resumo").text();
        EXPECT_EQ(resumo, QString::number(total) + " linhas · Valor: R$ " + itens.section("Total: ", 1));
        // Money right-aligned, names left.
        EXPECT_TRUE(modelo().index(0, 2).data(Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignRight);
        EXPECT_TRUE(modelo().index(0, 0).data(Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignLeft);

        // Money as numbers: 9,90 before 10,00 before 100,00.
        clicaCabecalho(2);
        std::vector<long long> valores;
        for (const QString& v : coluna(2)) {
            valores.push_back(centavosDe(v));
        }
        EXPECT_TRUE(std::is_sorted(valores.begin(), valores.end()));
        clicaCabecalho(2);
        valores.clear();
        for (const QString& v : coluna(2)) {
            valores.push_back(centavosDe(v));
        }
        EXPECT_TRUE(std::is_sorted(valores.rbegin(), valores.rend()));
        // Dates as dates: day, month and year read in that order.
        clicaCabecalho(3);
        QStringList datas = coluna(3);
        const auto aaaammdd = [](const QString& d) { return d.mid(6, 4) + d.mid(3, 2) + d.mid(0, 2); };
        EXPECT_TRUE(std::is_sorted(datas.begin(), datas.end(), [&](const QString& a, const QString& b) {
            return aaaammdd(a) < aaaammdd(b);
        }));
        EXPECT_NE(datas.first().mid(3), datas.last().mid(3)) << "the period spans months";

        // The search as the user types it, in any column, without regard to accents or case.
        auto& busca = componente<QLineEdit>(janelaTabela(), "Busca");
        busca.setFocus();
        digita(busca, "ang");
        const QStringList nomes = coluna(0);
        ASSERT_FALSE(nomes.isEmpty());
        for (const QString& nome : nomes) {
            EXPECT_EQ(nome, "ÂNGELA BRAGANÇA");
        }
        soma = 0;
        for (const QString& valor : coluna(2)) {
            soma += centavosDe(valor);
        }
        EXPECT_EQ(componente<QLabel>(janelaTabela(), "Resumo").text(),
                  QString::number(nomes.size()) + " de " + QString::number(total) + " linhas · Valor: R$ " +
                      QString::fromStdString(paraUtf8(formataCentavos(soma))));
        // The rows stay in date order under the search.
        datas = coluna(3);
        EXPECT_TRUE(std::is_sorted(datas.begin(), datas.end(), [&](const QString& a, const QString& b) {
            return aaaammdd(a) < aaaammdd(b);
        }));
        // An account's digits find its rows too.
        const QString conta = coluna(1).first();
        digitaSobreTudoEm(busca, conta.left(8));
        for (const QString& c : coluna(1)) {
            EXPECT_TRUE(c.startsWith(conta.left(8)));
        }
        digitaSobreTudoEm(busca, "ang");

        // Ctrl+C: the selected rows under the column names, tab-separated, money with a
        // decimal comma and no thousands dots.
        vista().setFocus();
        vista().selectionModel()->select(QItemSelection(modelo().index(0, 0), modelo().index(1, 3)),
                                         QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        QTest::keyClick(&vista(), Qt::Key_C, Qt::ControlModifier);
        QString esperado = "Nome\tConta\tValor\tData\n";
        for (int l = 0; l < 2; ++l) {
            esperado += coluna(0)[l] + "\t" + coluna(1)[l] + "\t" + QString(coluna(2)[l]).remove('.') + "\t" +
                        coluna(3)[l] + "\n";
        }
        EXPECT_EQ(QApplication::clipboard()->text(), esperado);
        janelaTabela().close();
    }});
}

// A remittance file of two batches: a table for each, picked in the window; the items of the
// one shown are its header's and trailer's.
TEST_F(Tabela, PicksTheTableOfAReportOfSeveral) {
    geraDemo();
    escreve("remessa/DUAS.rem",
            conteudoDe(m_pasta / "remessa/REM000123.rem") + conteudoDe(m_pasta / "remessa/REM000124.rem"));
    acessa({[&](JanelaPrincipal& janela) {
        mostraTabela(janela, {"Relatriodearquivogerado1", Qt::Key_unknown, {}}, m_pasta / "remessa/DUAS.rem");
        auto& escolha = componente<QComboBox>(janelaTabela(), "EscolhaTabela");
        ASSERT_TRUE(escolha.isVisible());
        ASSERT_EQ(escolha.count(), 2);
        const auto& itens = componente<QLabel>(janelaTabela(), "Itens");
        EXPECT_TRUE(itens.text().contains("Sequência de arquivo: 000123")) << itens.text().toStdString();
        const int primeira = modelo().rowCount();
        EXPECT_TRUE(escolha.itemText(0).startsWith("Débitos (" + QString::number(primeira) + " linha"));
        escolheNaLista(escolha, 1);
        EXPECT_TRUE(itens.text().contains("Sequência de arquivo: 000124")) << itens.text().toStdString();
        EXPECT_TRUE(
            escolha.itemText(1).startsWith("Débitos (" + QString::number(modelo().rowCount()) + " linha"));
        EXPECT_TRUE(componente<QLabel>(janelaTabela(), "Resumo")
                        .text()
                        .startsWith(QString::number(modelo().rowCount()) + " linha"));
        janelaTabela().close();

        // A report of one table offers no choice.
        ativa(janela);
        mostraTabela(janela, {"RelatriodeClientes1", Qt::Key_unknown, {}});
        EXPECT_FALSE(componente<QComboBox>(janelaTabela(), "EscolhaTabela").isVisible());
        janelaTabela().close();
    }});
}

} // namespace
} // namespace veldra::testes
