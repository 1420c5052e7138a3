// The Qt platform layer itself, with its real dialogs driven from a timer.

#include "ambiente.h"
#include "common/cp1252.h"
#include "gui/dialogo_confirmacao.h"
#include "gui/janela_principal.h"
#include "platform/modal.h"
#include "platform/plataforma_qt.h"
#include "platform/texto_qt.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QTranslator>

namespace veldra::testes {
namespace {

// Runs `acao` on the next modal dialog once it is on view.
template <class Dialogo>
void quandoAbrir(std::function<void(Dialogo&)> acao) {
    // A zero-delay timer runs once the event loop turns, which happens inside the blocking dialog
    // call the test makes next, so this must be scheduled before that call.
    QTimer::singleShot(0, [acao] {
        Dialogo* dialogo = nullptr;
        // qWaitFor keeps processing events until the active modal widget is a shown Dialogo, or
        // its timeout passes and the expectation fails; acao runs only on a dialog that was found.
        EXPECT_TRUE(QTest::qWaitFor([&] {
            dialogo = qobject_cast<Dialogo*>(QApplication::activeModalWidget());
            return dialogo != nullptr && dialogo->isVisible();
        }));
        if (dialogo != nullptr) {
            acao(*dialogo);
        }
    });
}

// Matches the exact visible text, so the result depends on the translation in force; gives null
// and records a failure when no button matches.
QPushButton* botao(QWidget& dialogo, const QString& texto) {
    for (QPushButton* b : dialogo.findChildren<QPushButton*>()) {
        if (b->text() == texto) {
            return b;
        }
    }
    ADD_FAILURE() << "no button " << texto.toStdString();
    return nullptr;
}

TEST(PlataformaQtTexto, TextsCrossAsWindows1252) {
    // The literal holds the text as Windows-1252 bytes, as the comparison with the UTF-8 QString
    // requires; the second check makes sure paraQt and deQt undo each other for characters the
    // code page has.
    const std::string cp1252("Ação € “x”"_w);
    EXPECT_EQ(paraQt(cp1252), QString::fromUtf8("Ação € “x”"));
    EXPECT_EQ(deQt(paraQt(cp1252)), cp1252);
    // A character Windows-1252 lacks, here the arrow, becomes a question mark.
    EXPECT_EQ(deQt(QString::fromUtf8("a→b")), "a?b");
}

TEST(PlataformaQtTexto, FileTypeFiltersInQtForm) {
    // Each name|pattern pair becomes "name (pattern)", and the pairs are joined by ";;".
    EXPECT_EQ(filtrosQt("Remessa|*.rem|Retorno|*.ret|Folha|*.fol|Texto|*.txt|Todos|*.*"),
              "Remessa (*.rem);;Retorno (*.ret);;Folha (*.fol);;Texto (*.txt);;Todos (*.*)");
    // Semicolons inside one pattern become spaces, Qt's separator for several patterns of one
    // type.
    EXPECT_EQ(filtrosQt("Dados|*.bin;*.txt"), "Dados (*.bin *.txt)");
}

TEST(PlataformaQtDialogos, MessageBoxBreaksLinesAtCarriageReturns) {
    PlataformaQt plataforma;
    QString texto;
    quandoAbrir<QMessageBox>([&](QMessageBox& caixa) {
        texto = caixa.text();
        // A single button: a plain notice, with nothing to choose.
        EXPECT_EQ(caixa.buttons().size(), 1);
        caixa.buttons().front()->click();
    });
    // The platform receives \r as the line break, and Qt must show \n.
    plataforma.mensagem("Atenção:\rsegunda linha"_w);
    EXPECT_EQ(texto, "Atenção:\nsegunda linha");
}

TEST(PlataformaQtDialogos, MessageBoxShowsNamesFromTheDataAsPlainText) {
    PlataformaQt plataforma;
    quandoAbrir<QMessageBox>([](QMessageBox& caixa) {
        const auto& rotulo = componente<QLabel>(caixa, "qt_msgbox_label");
        // The data name must reach the label unchanged and in plain-text mode, so any markup-like
        // characters in it show as typed.
        EXPECT_EQ(rotulo.text(), kNomeComMarcacao);
        EXPECT_TRUE(mostraTextoSimples(rotulo));
        caixa.buttons().front()->click();
    });
    plataforma.mensagem(kNomeComMarcacao);
}

TEST(PlataformaQtDialogos, InputDialogGivesTheTypedTextOrTheDefault) {
    PlataformaQt plataforma;
    quandoAbrir<QInputDialog>([](QInputDialog& dialogo) {
        EXPECT_EQ(dialogo.windowTitle(), "Nome do Convênio");
        EXPECT_EQ(dialogo.textValue(), "CONVENIO TESTE");
        auto* campo = dialogo.findChild<QLineEdit*>();
        // The default is selected first so the typed text replaces it instead of being appended.
        campo->selectAll();
        digita(*campo, "Padaria São João");
        botao(dialogo, "OK")->click();
    });
    EXPECT_EQ(plataforma.entrada("Nome do Convênio"_w, "Digite o Nome do convênio"_w, "CONVENIO TESTE"),
              "Padaria São João"_w);

    // Editing and then cancelling must still give the default, not the edited text.
    quandoAbrir<QInputDialog>([](QInputDialog& dialogo) {
        dialogo.findChild<QLineEdit*>()->setText("outro");
        botao(dialogo, "Cancelar")->click();
    });
    EXPECT_EQ(plataforma.entrada("T", "P", "PADRAO"), "PADRAO");

    quandoAbrir<QInputDialog>([](QInputDialog& dialogo) {
        dialogo.findChild<QLineEdit*>()->setText("outro");
        // Closing the window, as the title bar's button does, counts as cancelling.
        dialogo.close();
    });
    EXPECT_EQ(plataforma.entrada("T", "P", "PADRAO"), "PADRAO");
}

// The open-file dialog of a desktop without one of its own: Qt's, in Portuguese, listing
// the types as a user reads them and starting on the first; a full path typed into the
// name field and Enter picks the file, whatever type is chosen.
// Types as the keyboard does: each key goes to the window and from there where Qt sends a
// real key (the completer's list, while it is open, sees it first).
void digitaComoTeclado(QWindow& janela, const QString& texto) {
    // ASCII characters go through keyClick, which maps them to key codes; others, such as the ç in
    // the folder name, have no key code, so press and release carry the character as text with
    // Key_unknown.
    for (const QChar c : texto) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(&janela, c.toLatin1());
        } else {
            QTest::sendKeyEvent(QTest::Press, &janela, Qt::Key_unknown, QString(c), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, &janela, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
}

// The fixture installs Qt's Portuguese translation for the dialog's own texts and gives each test
// a platform and a fresh folder; the parameter is the name of the file to pick.
class EscolhaArquivo : public ::testing::TestWithParam<const char*> {
protected:
    // traduzQt gives null when no translation is found; TearDown still removes and deletes
    // whatever was stored.
    void SetUp() override { m_traducao = traduzQt(*qApp); }
    void TearDown() override {
        QCoreApplication::removeTranslator(m_traducao);
        delete m_traducao;
    }

    QTranslator* m_traducao = nullptr;
    PlataformaQt m_plataforma;
    const PastaTeste m_pasta;
};

// The platform's filter form, in which names and patterns alternate and are separated by |.
const char* const kFiltros = "Remessa|*.rem|Retorno|*.ret|Folha|*.fol|Texto|*.txt|Todos|*.*";

TEST_P(EscolhaArquivo, TypedFullPathAndEnterPickTheFile) {
    ASSERT_NE(m_traducao, nullptr) << "qt6-translations-l10n is not installed";
    const auto pasta = m_pasta / "remessas de março";
    std::filesystem::create_directory(pasta);
    const auto arquivo = pasta / GetParam();
    gravaTudo(arquivo, "0");
    quandoAbrir<QFileDialog>([&](QFileDialog& dialogo) {
        EXPECT_EQ(dialogo.windowTitle(), "Escolha o arquivo");
        const auto& tipos = componente<QComboBox>(dialogo, "fileTypeCombo");
        QStringList nomes;
        for (int i = 0; i < tipos.count(); ++i) {
            nomes.append(tipos.itemText(i));
        }
        EXPECT_EQ(nomes, QStringList({"Remessa (*.rem)", "Retorno (*.ret)", "Folha (*.fol)", "Texto (*.txt)",
                                      "Todos (*.*)"}));
        EXPECT_EQ(tipos.currentIndex(), 0);
        EXPECT_EQ(dialogo.selectedNameFilter(), "Remessa (*.rem)");
        // Qt's own texts in Portuguese.
        EXPECT_EQ(componente<QLabel>(dialogo, "fileTypeLabel").text(), "Arquivos do tipo:");
        EXPECT_EQ(componente<QLabel>(dialogo, "lookInLabel").text(), "Procurar em:");
        auto* botoes = dialogo.findChild<QDialogButtonBox*>("buttonBox");
        ASSERT_NE(botoes, nullptr);
        EXPECT_EQ(botoes->button(QDialogButtonBox::Cancel)->text(), "Cancelar");
        // The dialog must be the active window, and the name field must hold the focus, or the
        // typed keys would not land in the field.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialogo));
        ASSERT_EQ(QApplication::focusWidget(), &componente<QLineEdit>(dialogo, "fileNameEdit"));
        // The keys go to the window, not to the line edit, so that the completer's list, once it
        // opens, intercepts them as it does real typing.
        digitaComoTeclado(*dialogo.windowHandle(), QString::fromStdString(arquivo.string()));
        QTest::keyClick(dialogo.windowHandle(), Qt::Key_Return);
    });
    // Blocks until the dialog closes; the empty third argument gives no starting folder.
    EXPECT_EQ(m_plataforma.escolheArquivo("Escolha o arquivo", kFiltros, {}), arquivo);
}

// The dialog opens in the folder given; one that does not exist is no place to start.
TEST_F(EscolhaArquivo, OpensInTheFolderGivenWhenItExists) {
    const auto pasta = m_pasta / "retorno ação";
    std::filesystem::create_directory(pasta);
    QString aberta;
    const auto fecha = [&](QFileDialog& dialogo) {
        // The folder is read before Escape closes the dialog.
        aberta = dialogo.directory().absolutePath();
        QTest::keyClick(&dialogo, Qt::Key_Escape);
    };
    quandoAbrir<QFileDialog>(fecha);
    EXPECT_EQ(m_plataforma.escolheArquivo("Escolha o arquivo", kFiltros, pasta), std::nullopt);
    // The folder name has non-ASCII letters, so this also shows that the path crosses into Qt
    // intact.
    EXPECT_EQ(aberta, QString::fromStdString(pasta.string()));
    quandoAbrir<QFileDialog>(fecha);
    EXPECT_EQ(m_plataforma.escolheArquivo("Escolha o arquivo", kFiltros, m_pasta / "nao existe"),
              std::nullopt);
    // Only that the dialog did not open at the missing path is checked; where it does open is left
    // to Qt.
    EXPECT_NE(aberta, QString::fromStdString((m_pasta / "nao existe").string()));
}

INSTANTIATE_TEST_SUITE_P(Tipos, EscolhaArquivo, ::testing::Values("REM0001.rem", "outro.txt"));

TEST_F(EscolhaArquivo, CancelGivesNothing) {
    quandoAbrir<QFileDialog>([](QFileDialog& dialogo) {
        // Both the Cancel button and Escape must give nullopt.
        dialogo.findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Cancel)->click();
    });
    EXPECT_EQ(m_plataforma.escolheArquivo("Escolha o arquivo", kFiltros, {}), std::nullopt);
    quandoAbrir<QFileDialog>([](QFileDialog& dialogo) { QTest::keyClick(&dialogo, Qt::Key_Escape); });
    EXPECT_EQ(m_plataforma.escolheArquivo("Escolha o arquivo", kFiltros, {}), std::nullopt);
}

// Read before and after: the platform's date is one of theirs and its time lies between them,
// whenever the second or the day changes in between.
TEST(PlataformaQtRelogio, TodayAndTheTimeAreTheSystemClocks) {
    PlataformaQt plataforma;
    // The two readings bracket the platform's calls, so its date and time must fall between them.
    const QDateTime antes = QDateTime::currentDateTime();
    const Data hoje = plataforma.hoje();
    const QString hora = QString::fromStdString(plataforma.horaAtual());
    const QDateTime depois = QDateTime::currentDateTime();

    // A year, month or day out of range makes the QDate invalid, and then it matches neither
    // reading.
    const QDate dia(hoje.ano, hoje.mes, hoje.dia);
    EXPECT_TRUE(dia == antes.date() || dia == depois.date()) << dia.toString(Qt::ISODate).toStdString();
    // ASSERT rather than EXPECT, because the parse below needs exactly two digits in each field.
    ASSERT_TRUE(QRegularExpression("^\\d\\d:\\d\\d:\\d\\d$").match(hora).hasMatch()) << hora.toStdString();
    // The moment of that time of day from `antes` on (the next day's when the clock passed
    // midnight in between) lies between the two readings, to the second.
    const QDateTime inicio = antes.addMSecs(-antes.time().msec());
    QDateTime momento(antes.date(), QTime::fromString(hora, "HH:mm:ss"));
    // For example, antes at 23:59:59.900 and hora "00:00:00" give midnight at the start of antes's
    // date, which is before inicio, so a day is added.
    if (momento < inicio) {
        momento = momento.addDays(1);
    }
    EXPECT_LE(inicio, momento) << hora.toStdString();
    EXPECT_LE(momento, depois) << hora.toStdString() << " read after "
                               << depois.toString(Qt::ISODateWithMs).toStdString();
}

// One locale set-up: the variables for the child's environment and the short date pattern it must
// print.
struct CasoRegional {
    const char* nome;
    std::vector<std::pair<const char*, const char*>> ambiente;
    const char* padrao;
};

// Lets gtest print a case by its name instead of its raw bytes.
void PrintTo(const CasoRegional& caso, std::ostream* saida) {
    *saida << caso.nome;
}

class PlataformaQtRegional : public ::testing::TestWithParam<CasoRegional> {};

// The real locales, generated by ./test: the pattern Qt gives for each.
TEST_P(PlataformaQtRegional, ShortDatePatternOfTheLocale) {
    // Every locale variable is removed first, so only the case's own settings reach the child; an
    // inherited LC_ALL would otherwise override LC_TIME.
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    for (const char* variavel : {"LC_ALL", "LC_TIME", "LANG", "LANGUAGE"}) {
        ambiente.remove(variavel);
    }
    for (const auto& [variavel, valor] : GetParam().ambiente) {
        ambiente.insert(variavel, valor);
    }
    QProcess processo;
    processo.setProcessEnvironment(ambiente);
    // A separate process, so each case's environment is what the program sees from its start; it
    // prints the pattern on standard output.
    processo.start(VELDRA_PADRAO_DATA, {});
    // A hang fails after 30 seconds instead of blocking the run.
    ASSERT_TRUE(processo.waitForFinished(30000));
    EXPECT_EQ(processo.exitCode(), 0) << processo.readAllStandardError().toStdString()
                                      << "(./test generates the locales; or run locale-gen)";
    EXPECT_EQ(processo.readAllStandardOutput().trimmed().toStdString(), GetParam().padrao);
}

// The third case sets LANG to en_US and LC_TIME to pt_BR, so the date pattern must follow LC_TIME.
INSTANTIATE_TEST_SUITE_P(Locales, PlataformaQtRegional,
                         ::testing::Values(CasoRegional{"PtBr", {{"LC_ALL", "pt_BR.UTF-8"}}, "dd/MM/yyyy"},
                                           CasoRegional{"EnUs", {{"LC_ALL", "en_US.UTF-8"}}, "M/d/yy"},
                                           CasoRegional{"DataPtBrMensagensEnUs",
                                                        {{"LANG", "en_US.UTF-8"}, {"LC_TIME", "pt_BR.UTF-8"}},
                                                        "dd/MM/yyyy"}),
                         [](const auto& teste) { return std::string(teste.param.nome); });

// executaModal must block until the window closes; the timer closes it from inside that wait.
TEST(PlataformaQtModal, AWindowShownModallyReturnsWhenClosed) {
    QWidget janela;
    QTimer::singleShot(0, &janela, [&] {
        EXPECT_TRUE(janela.isVisible());
        EXPECT_EQ(QApplication::activeModalWidget(), &janela);
        janela.close();
    });
    executaModal(janela);
    EXPECT_FALSE(janela.isVisible());
}

// The same dialog object asks twice; the second question has one line, so the second label must be
// cleared of the first question's text.
TEST(Confirmacao, EscapeCountsAsNaoAndEveryUseSetsItsQuestionAgain) {
    PlataformaQt plataforma;
    DialogoConfirmacao confirmacao(plataforma);
    quandoAbrir<DialogoConfirmacao>([](DialogoConfirmacao& dialogo) {
        EXPECT_EQ(dialogo.windowTitle(), "Confirmação !!!!");
        EXPECT_EQ(componente<QLabel>(dialogo, "Label1").text(), "Primeira");
        EXPECT_EQ(componente<QLabel>(dialogo, "Label2").text(), "Segunda");
        QTest::keyClick(&dialogo, Qt::Key_Escape);
    });
    EXPECT_FALSE(confirmacao.pergunta("Primeira", "Segunda"));

    quandoAbrir<DialogoConfirmacao>([](DialogoConfirmacao& dialogo) {
        EXPECT_EQ(componente<QLabel>(dialogo, "Label1").text(), kNomeComMarcacao);
        EXPECT_EQ(componente<QLabel>(dialogo, "Label2").text(), "");
        EXPECT_TRUE(mostraTextoSimples(componente<QLabel>(dialogo, "Label1")));
        // Clicking BitBtn1 must make pergunta return true.
        clica(dialogo, "BitBtn1");
    });
    EXPECT_TRUE(confirmacao.pergunta(kNomeComMarcacao));
}

} // namespace
} // namespace veldra::testes
