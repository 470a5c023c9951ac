// The main window without a database: start-up, showing, the input checks,
// the run with fake extractors (progress, panels, failures, cancelling,
// responsiveness), the block check boxes, ERP.INI, the launch of the tax
// authorities' program and the caption.
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QSplitter>
#include <QStyle>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>

#include <chrono>
#include <semaphore>
#include <thread>

#include "Apoio.h"
#include "app/OpcoesERP.h"
#include "app/TDataEdit.h"
#include "app/TPainel.h"
#include "app/TRadioGroup.h"
#include "app/TVisualizadorArquivo.h"

using namespace teste;
using geracao::TBlocoGeracao;

namespace {

// The message without Conexao.ini, which names the file.
QString SemConexao(const QString& arquivo) {
    // Builds the exact text expected when Conexao.ini is missing. The file's full path sits inside
    // the quotes, so the test that uses it compares against j.Arquivo("Conexao.ini") rather than a
    // bare name.
    return "As Configurações da Conexão não foi definida.\n\nO arquivo de configuração da conexão \"" +
           arquivo + "\" não existe.\n\nAcesse o menu Sistema -> Conexão ou pressione F12 e configure-a!";
}
// Only the start of the refused-connection message is fixed. The test checks that the text begins
// with this prefix and is longer than it, so some reason must follow "Mensagem: ".
const QString FalhaConexao =
    "Não foi possível estabelecer uma conexão.\n\n"
    "Acesse o menu Sistema -> Conexão ou pressione F12 e verifique as configurações!\n\n"
    "Mensagem: ";
// The text is used twice: as the tooltip of the Block G box and as the message expected when that
// box is clicked.
const QString MensagemG =
    "Não será gerado informações para este registro, por isso não será possível marcá-lo.";
// Likewise for the Block 9 box: its tooltip and the message shown when a click tries to untick it.
const QString Mensagem9 = "É obrigatório a geração deste registro, por isso encontra-se marcado.";

// Returns true when the window's focus widget is the control itself or lies inside it. This lets a
// composite control, such as a radio group whose buttons take the focus, count as focused. If no
// widget has focus, it returns false.
bool TemFoco(QWidget* janela, QWidget* controle) {
    QWidget* f = janela->focusWidget();
    return f && (f == controle || controle->isAncestorOf(f));
}

// The blocks a fake run saw, in the order they ran, with their check box.
struct Execucoes {
    // The lock is needed because the fake extractors run on a thread other than the GUI thread. In
    // duranteAGeracao a block waits on a semaphore while the GUI timer keeps running, which could
    // not happen on one thread. Registra can therefore be called from that thread while the test
    // reads blocos later.
    std::mutex m;
    std::vector<std::pair<TBlocoGeracao, bool>> blocos;
    // Appends one entry per block call, in call order. The tests compare the whole vector, so both
    // order and duplicates matter.
    void Registra(TBlocoGeracao b, bool marcado) {
        std::lock_guard t(m);
        blocos.emplace_back(b, marcado);
    }
};

} // namespace

// Each private slot is a Qt Test case, run in the order declared. A slot ending in _data supplies
// rows to the slot of the same name, which fetches each column with QFETCH.
class TesteJanelaPrincipal : public QObject {
    Q_OBJECT
private slots:
    // Runs once before every other slot. Application name, style sheet, style and translations
    // must already be set here for inicioDaAplicacao and the texts compared later.
    void initTestCase() { app::IniciaAplicacao(*qApp); }

    void inicioDaAplicacao() {
        // The application name and the title constant must be the same text.
        QCOMPARE(QApplication::applicationName(), QString("Zuzadav ORUZ"));
        QCOMPARE(app::TituloAplicacao, QString("Zuzadav ORUZ"));
        // The style sheet installed on the application must be the one returned by
        // FolhaEstiloAuric, and it must not be empty. An empty sheet would make the equality check
        // pass trivially.
        QCOMPARE(qApp->styleSheet(), app::FolhaEstiloAuric());
        QVERIFY(!app::FolhaEstiloAuric().isEmpty());
        // The style sheet sits over the Auric style, a proxy of Fusion that
        // the application owns.
        const QProxyStyle* auric = nullptr;
        // Looks for the proxy style among the application object's children. Finding it there
        // shows the style is parented to, and owned by, the application. If several proxies carry
        // the name, the last one found is kept.
        for (const QProxyStyle* e : qApp->findChildren<QProxyStyle*>())
            if (e->objectName() == "Auric") auric = e;
        QVERIFY2(auric, "the application's style is not Auric");
        // Qt reports style names in lower case, so the base style is compared as "fusion".
        QCOMPARE(auric->baseStyle()->name(), QString("fusion"));

        // The window is built without being shown, so only construction is checked: the connection
        // dialog exists, is a child of the main window and is the one the window hands out.
        JanelaTeste j(JanelaTeste::Opcoes{.mostra = false});
        QVERIFY(j.janelas.principal);
        QVERIFY(j.janelas.conexao);
        QCOMPARE(j.janelas.conexao->parent(), j.janelas.principal.get());
        QCOMPARE(j.frm().JanelaConexao(), j.janelas.conexao);
        QCOMPARE(j.janelas.conexao->windowTitle(), QString("Configuração de Conexão"));

        // Qt's own texts in Portuguese: the standard buttons and the
        // context menu of a text field.
        QDialogButtonBox botoes(QDialogButtonBox::Cancel | QDialogButtonBox::Yes);
        // Portuguese button texts prove the Qt translations are loaded. The "&" in "&Sim" is the
        // mnemonic marker that the translation keeps.
        QCOMPARE(botoes.button(QDialogButtonBox::Cancel)->text(), QString("Cancelar"));
        QCOMPARE(botoes.button(QDialogButtonBox::Yes)->text(), QString("&Sim"));
        QLineEdit campo;
        // createStandardContextMenu returns a menu the caller must delete; the unique_ptr does
        // that at the end of the slot.
        const std::unique_ptr<QMenu> menu(campo.createStandardContextMenu());
        QStringList textos;
        for (const QAction* a : menu->actions())
            textos << a->text();
        // The copy entry must match exactly, shortcut after a tab included. The select-all entry
        // is searched in the joined text, so it may carry a suffix such as a shortcut. On failure,
        // the joined list is printed.
        QVERIFY2(textos.contains("&Copiar\tCtrl+C") && textos.join("|").contains("Selecionar tudo"),
                 qPrintable(textos.join("|")));
    }

    void legenda_data() {
        QTest::addColumn<QString>("versao");
        QTest::addColumn<QString>("esperada");
        QTest::newRow("three numbers") << "0.1.0"
                                       << "SPED Fiscal Versão 0.1.0.0";
        QTest::newRow("four numbers") << "2.10.3.417"
                                      << "SPED Fiscal Versão 2.10.3.417";
        QTest::newRow("one number") << "7"
                                    << "SPED Fiscal Versão 7.0.0.0";
        QTest::newRow("none") << ""
                              << "SPED Fiscal Versão ";
        QTest::newRow("not a number") << "1.x.0"
                                      << "SPED Fiscal Versão ";
        QTest::newRow("five numbers") << "1.2.3.4.5"
                                      << "SPED Fiscal Versão ";
    }
    void legenda() {
        QFETCH(QString, versao);
        QFETCH(QString, esperada);
        // TituloPrincipal takes a std::string, so the row's QString is converted before the call.
        QCOMPARE(app::TituloPrincipal(versao.toStdString()), esperada);
    }
    // Checks the real title of a built window against the project version macro. Since that macro
    // has three numbers, the expected text appends ".0" by hand.
    void legendaDaJanela() {
        JanelaTeste j(JanelaTeste::Opcoes{.mostra = false});
        // The project's version has three numbers; the build number is 0.
        QCOMPARE(j.frm().windowTitle(), QString("SPED Fiscal Versão ") + SPEDFISCAL_VERSION + ".0");
    }

    void semConexaoIniOsPaineisFicamDesabilitados() {
        // With no connection settings the start-up shows exactly one message, of the information
        // type, that names the missing file.
        JanelaTeste j(JanelaTeste::Opcoes{.conexao = std::nullopt});
        QCOMPARE(j.mensagens.Textos(), QStringList{SemConexao(j.Arquivo("Conexao.ini"))});
        QCOMPARE(j.mensagens.lista[0].tipo, app::TTipoMensagem::Informacao);
        // The casts give the braced list a single element type, QWidget*, so the three panels of
        // different types can be looped over.
        for (QWidget* p : {static_cast<QWidget*>(j.frm().pnDestino), static_cast<QWidget*>(j.frm().pnEmpresa),
                           static_cast<QWidget*>(j.frm().pnOpcoes)})
            QVERIFY2(PainelHabilitado(p, false), qPrintable(p->objectName()));
        QVERIFY(!j.frm().btGerar->isEnabled());
        // The panel's content is disabled but its title stays enabled. This matches HabilitaPainel
        // leaving labels alone, as shown in habilitaPainelDeixaRotulosPaineisETags.
        QVERIFY(j.frm().pnDestino->Titulo()->isEnabled());
        // No connection means no company list, so the combo is empty.
        QCOMPARE(j.frm().cbEmpresa->count(), 0);
    }

    void conexaoRecusadaMostraOMotivoEMantemOsPaineis() {
        // A default test window points at a connection that cannot be reached, so start-up
        // produces exactly one message carrying the failure reason.
        JanelaTeste j;
        QCOMPARE(j.mensagens.lista.size(), 1u);
        QVERIFY2(j.mensagens.lista[0].texto.startsWith(FalhaConexao), qPrintable(j.mensagens.lista[0].texto));
        QVERIFY(j.mensagens.lista[0].texto.size() > FalhaConexao.size());
        // The configured password, followed by a line break, must not appear in the message text.
        QVERIFY(
            !j.mensagens.lista[0].texto.contains(QString::fromStdString(ConexaoInacessivel().senha) + "\n"));
        // Unlike the missing-file case, a refused connection leaves all three panels enabled; only
        // the company list stays empty.
        QVERIFY(PainelHabilitado(j.frm().pnDestino, true));
        QVERIFY(PainelHabilitado(j.frm().pnEmpresa, true));
        QVERIFY(PainelHabilitado(j.frm().pnOpcoes, true));
        QCOMPARE(j.frm().cbEmpresa->count(), 0);
    }

    void estadoInicialDosControles() {
        JanelaTeste j;
        auto& f = j.frm();
        // Every block box starts ticked except Block G.
        const std::pair<TBlocoGeracao, bool> marcados[] = {
            {TBlocoGeracao::Bloco0, true}, {TBlocoGeracao::Bloco1, true}, {TBlocoGeracao::BlocoC, true},
            {TBlocoGeracao::BlocoD, true}, {TBlocoGeracao::BlocoE, true}, {TBlocoGeracao::BlocoH, true},
            {TBlocoGeracao::BlocoK, true}, {TBlocoGeracao::Bloco9, true}, {TBlocoGeracao::BlocoG, false}};
        // The structured binding gives each block and its expected state. QCOMPARE returns from
        // the slot at the first mismatch, so later blocks are not checked after a failure.
        for (const auto& [b, marcado] : marcados)
            QCOMPARE(f.ckBloco(b)->isChecked(), marcado);
        QCOMPARE(f.ckBloco(TBlocoGeracao::BlocoG)->toolTip(), MensagemG);
        QCOMPARE(f.ckBloco(TBlocoGeracao::Bloco9)->toolTip(), Mensagem9);
        QCOMPARE(f.ckNotaConsumidor->text(), QString("Enviar Nota Consumidor"));
        QCOMPARE(f.ckNotaConsumidor->toolTip(),
                 QString("Enviar Nota Fiscal de Venda a Consumidor (Modelo 02)"));
        QVERIFY(!f.ckNotaConsumidor->isChecked());
        QCOMPARE(f.btGerar->text(), QString("(F1) Gerar o arquivo do SPED Fiscal"));
        QCOMPARE(f.pnDestino->Titulo()->text(),
                 QString("1 - Informe o Local de Destino e Nome do Arquivo de Geração"));
        QCOMPARE(f.pnEmpresa->Titulo()->text(), QString("2 - Informe a Empresa e o Período de Geração"));
        QCOMPARE(
            f.pnOpcoes->Titulo()->text(),
            QString("3 - Selecione as Opções Abaixo e em seguida no botão Gerar o arquivo do SPED Fiscal"));
        QCOMPARE(f.rgPerfis->title(), QString("Perfis"));
        QCOMPARE(f.rgPerfis->Item(2)->text(), QString("Perfil C"));
        QCOMPARE(f.rgAtividade->Item(0)->text(), QString("Indústria"));
        QCOMPARE(f.rgFinalidade->Item(1)->text(), QString("Substituição"));
        QVERIFY(f.meErros->isReadOnly());
        QVERIFY(f.cbEmpresa->isEditable());

        // Menus and short cuts.
        QCOMPARE(f.acParametros->text(), QString("Parâmetros"));
        // F11 and F12 open parameters and connection. Alt+F4 closes the window and F1 generates,
        // the same key the button text announces.
        QCOMPARE(f.acParametros->shortcut(), QKeySequence(Qt::Key_F11));
        QCOMPARE(f.acConexao->text(), QString("Conexão"));
        QCOMPARE(f.acConexao->shortcut(), QKeySequence(Qt::Key_F12));
        QCOMPARE(f.acSair->shortcut(), QKeySequence(Qt::ALT | Qt::Key_F4));
        QCOMPARE(f.acGerarSped->shortcut(), QKeySequence(Qt::Key_F1));
        QCOMPARE(f.acGerarSped->text(), QString("Gerar Sped"));
        QCOMPARE(f.acK200->text(), QString("Bloco k200"));
        QCOMPARE(f.acK280->text(), QString("Bloco k280"));
        QCOMPARE(f.acAbrirSped->text(), QString("Abrir Programa SPED Fiscal"));
        QCOMPARE(f.mnTabelasManuais->title(), QString("Tabelas manuais"));
        QVERIFY(f.acParametros->isEnabled());
        QVERIFY(f.mnTabelasManuais->menuAction()->isEnabled());
        QVERIFY(f.acK200->isEnabled());
        QVERIFY(f.acK280->isEnabled());
        QVERIFY(f.acConexao->isEnabled());
        QVERIFY(f.acGerarSped->isEnabled());
        // Cancelling is enabled only while a run is going, so it starts disabled.
        QVERIFY(!f.btCancelar->isEnabled());
    }

    // The default period is the calendar month before "today", except in January, which gives
    // January itself. For example, 15 March 2024 gives 1 to 29 February, 31 December 2023 gives
    // November, and 10 January 2024 gives 1 to 31 January 2024 rather than December 2023.
    void periodoPadrao_data() {
        QTest::addColumn<QDate>("hoje");
        QTest::addColumn<QDate>("inicio");
        QTest::addColumn<QDate>("fim");
        QTest::newRow("15 March 2024: February of a leap year")
            << QDate(2024, 3, 15) << QDate(2024, 2, 1) << QDate(2024, 2, 29);
        QTest::newRow("10 January 2024: January itself")
            << QDate(2024, 1, 10) << QDate(2024, 1, 1) << QDate(2024, 1, 31);
        QTest::newRow("31 December 2023") << QDate(2023, 12, 31) << QDate(2023, 11, 1) << QDate(2023, 11, 30);
        QTest::newRow("1 March 2023") << QDate(2023, 3, 1) << QDate(2023, 2, 1) << QDate(2023, 2, 28);
    }
    void periodoPadrao() {
        QFETCH(QDate, hoje);
        QFETCH(QDate, inicio);
        QFETCH(QDate, fim);
        // PeriodoPadrao returns the start and end as a pair, compared here as a whole.
        QCOMPARE(app::PeriodoPadrao(hoje), std::make_pair(inicio, fim));
        // The same "today" is passed into the window, so its two date fields must show the pair.
        // The text of the start field must also follow the dd/MM/yyyy mask.
        JanelaTeste j(JanelaTeste::Opcoes{.hoje = hoje});
        QCOMPARE(j.frm().deDataInicial->date(), inicio);
        QCOMPARE(j.frm().deDataFinal->date(), fim);
        QCOMPARE(j.frm().deDataInicial->text(), inicio.toString("dd/MM/yyyy"));
    }

    // Defaults are profile 1, activity 1 and purpose 0 when the file, the keys or a numeric value
    // are missing. A non-number, an empty value or "1x" all count as missing. -1 selects nothing.
    // A value past the last item, such as profile 3 when Perfil C is index 2, also selects
    // nothing. The last row expects 0 rather than the default 1, so a value must be read from the
    // lower-case [sped] section.
    void erpIni_data() {
        QTest::addColumn<QByteArray>("conteudo");
        QTest::addColumn<int>("perfil");
        QTest::addColumn<int>("atividade");
        QTest::addColumn<int>("finalidade");
        QTest::newRow("no file: Perfil B, Outros, Original") << QByteArray() << 1 << 1 << 0;
        QTest::newRow("section without the keys") << QByteArray("[SPED]\r\n") << 1 << 1 << 0;
        QTest::newRow("values") << QByteArray("[SPED]\r\nPERFIL=2\r\nATIVIDADE=0\r\nFINALIDADE=1\r\n") << 2
                                << 0 << 1;
        QTest::newRow("-1 selects none")
            << QByteArray("[SPED]\r\nPERFIL=-1\r\nATIVIDADE=-1\r\nFINALIDADE=-1\r\n") << -1 << -1 << -1;
        QTest::newRow("not a number reads as missing")
            << QByteArray("[SPED]\r\nPERFIL=A\r\nATIVIDADE=1x\r\nFINALIDADE=\r\n") << 1 << 1 << 0;
        QTest::newRow("beyond the items selects none")
            << QByteArray("[SPED]\r\nPERFIL=3\r\n") << -1 << 1 << 0;
        QTest::newRow("other sections and case of names")
            << QByteArray("[ERP]\r\nPERFIL=0\r\n[sped]\r\nperfil=0\r\n") << 0 << 1 << 0;
    }
    void erpIni() {
        QFETCH(QByteArray, conteudo);
        QFETCH(int, perfil);
        QFETCH(int, atividade);
        QFETCH(int, finalidade);
        JanelaTeste j(JanelaTeste::Opcoes{.erpIni = conteudo});
        QCOMPARE(j.frm().rgPerfis->ItemIndex(), perfil);
        QCOMPARE(j.frm().rgAtividade->ItemIndex(), atividade);
        QCOMPARE(j.frm().rgFinalidade->ItemIndex(), finalidade);
        // The rest of the showing happened: period and connection.
        QCOMPARE(j.frm().deDataInicial->date(), QDate(2024, 3, 1));
        // The single message is the refused-connection one from start-up.
        QCOMPARE(j.mensagens.lista.size(), 1u);
    }

    void fecharGravaAsOpcoesEMantemORestoDoErpIni() {
        // The file holds a comment line, another section and an unknown key inside [SPED]. All
        // three must survive the rewrite on closing.
        JanelaTeste j(JanelaTeste::Opcoes{.erpIni = "; ERP\r\n[BANCO]\r\nCAMINHO=C:\\ORUZ\\dados\r\n"
                                                    "[SPED]\r\nPERFIL=0\r\nOUTRA=x\r\n"});
        j.frm().rgPerfis->ItemIndex(-1);
        j.frm().rgAtividade->ItemIndex(0);
        j.frm().rgFinalidade->ItemIndex(1);
        // close returns true when the window accepted the close. The settings are written during
        // it.
        QVERIFY(j.frm().close());
        // Closing also closes the database connection.
        QVERIFY(!j.frm().Conexao().aberta());
        // The rewrite keeps every other line in place and changes PERFIL where it stands. Keys not
        // yet present are appended after the last line of [SPED] in a fixed order: ATIVIDADE,
        // FINALIDADE, CLASSIFICACAO, CLASSECONSUMO. Lines end in CRLF, and empty choices are
        // written as an empty value.
        QCOMPARE(LeArquivo(j.Arquivo("ERP.INI")),
                 QByteArray("; ERP\r\n[BANCO]\r\nCAMINHO=C:\\ORUZ\\dados\r\n"
                            "[SPED]\r\nPERFIL=-1\r\nOUTRA=x\r\nATIVIDADE=0\r\nFINALIDADE=1\r\n"
                            "CLASSIFICACAO=\r\nCLASSECONSUMO=\r\n"));
        // The next start selects no profile.
        JanelaTeste outra(JanelaTeste::Opcoes{.erpIni = LeArquivo(j.Arquivo("ERP.INI"))});
        // Feeding the written file to a new window proves -1 round-trips to "no profile" and the
        // purpose 1 is read back.
        QCOMPARE(outra.frm().rgPerfis->ItemIndex(), -1);
        QCOMPARE(outra.frm().rgFinalidade->ItemIndex(), 1);
    }

    void fecharSemErpIniCriaOArquivo() {
        JanelaTeste j;
        QVERIFY(j.frm().close());
        // With no ERP.INI, closing creates one holding only [SPED] with the default choices and
        // empty classification and consumer class.
        QCOMPARE(LeArquivo(j.Arquivo("ERP.INI")),
                 QByteArray("[SPED]\r\nPERFIL=1\r\nATIVIDADE=1\r\nFINALIDADE=0\r\nCLASSIFICACAO=\r\n"
                            "CLASSECONSUMO=\r\n"));
    }

    // The industrial classification of 0002: chosen only for an industrial
    // establishment, remembered in ERP.INI, handed to the run.
    void classificacaoIndustrial() {
        // ATIVIDADE=0 selects the first activity, Indústria, which is the only activity that
        // enables the classification combo.
        JanelaTeste j(JanelaTeste::Opcoes{.erpIni = "[SPED]\r\nATIVIDADE=0\r\nCLASSIFICACAO=05\r\n"});
        auto& f = j.frm();
        QVERIFY(f.cbClassificacao->isEnabled());
        QCOMPARE(f.cbClassificacao->currentText(), QString("05 - Equiparado a industrial - Por opção"));
        // The combo has eleven entries. Index 0 is where an unknown value lands, as the last part
        // of this slot shows.
        QCOMPARE(f.cbClassificacao->count(), 11);
        // Entradas hands the run the code stored as item data ("05"), not the visible text.
        QCOMPARE(f.Entradas().ClassificacaoIndustrial, std::string("05"));
        // Other activities have no 0002: the choice is kept but not used.
        f.rgAtividade->ItemIndex(1);
        QVERIFY(!f.cbClassificacao->isEnabled());
        QCOMPARE(f.Entradas().ClassificacaoIndustrial, std::string());
        f.rgAtividade->ItemIndex(0);
        // Items carry their code as data, so findData("00") selects an entry by code. Closing then
        // writes that code to CLASSIFICACAO.
        f.cbClassificacao->setCurrentIndex(f.cbClassificacao->findData(QString("00")));
        QVERIFY(f.close());
        QVERIFY(LeArquivo(j.Arquivo("ERP.INI")).contains("CLASSIFICACAO=00\r\n"));

        // A value outside the table reads as not informed.
        JanelaTeste outra(JanelaTeste::Opcoes{.erpIni = "[SPED]\r\nATIVIDADE=1\r\nCLASSIFICACAO=5\r\n"});
        // "5" is not "05", so it matches no code and the combo falls back to index 0. Activity 1
        // also leaves the combo disabled.
        QCOMPARE(outra.frm().cbClassificacao->currentIndex(), 0);
        QVERIFY(!outra.frm().cbClassificacao->isEnabled());
    }

    // The consumer class of the energy and gas bills (C500 COD_CONS):
    // whatever the activity, remembered in ERP.INI, handed to the run.
    void classeDeConsumo() {
        // The consumer class combo is enabled with activity 1 and stays enabled with activity 0;
        // it does not depend on the activity.
        JanelaTeste j(JanelaTeste::Opcoes{.erpIni = "[SPED]\r\nATIVIDADE=1\r\nCLASSECONSUMO=06\r\n"});
        auto& f = j.frm();
        QVERIFY(f.cbClasseConsumo->isEnabled());
        QCOMPARE(f.cbClasseConsumo->currentText(), QString("06 - Residencial"));
        // Nine entries. As with the classification, index 0 is the fallback for a value not in the
        // list.
        QCOMPARE(f.cbClasseConsumo->count(), 9);
        QCOMPARE(f.Entradas().ClasseConsumo, std::string("06"));
        f.rgAtividade->ItemIndex(0);
        QVERIFY(f.cbClasseConsumo->isEnabled());
        f.cbClasseConsumo->setCurrentIndex(f.cbClasseConsumo->findData(QString("04")));
        QCOMPARE(f.Entradas().ClasseConsumo, std::string("04"));
        QVERIFY(f.close());
        QVERIFY(LeArquivo(j.Arquivo("ERP.INI")).contains("CLASSECONSUMO=04\r\n"));

        // A value outside the list reads as not informed, and the run gets none.
        JanelaTeste outra(JanelaTeste::Opcoes{.erpIni = "[SPED]\r\nCLASSECONSUMO=09\r\n"});
        QCOMPARE(outra.frm().cbClasseConsumo->currentIndex(), 0);
        QCOMPARE(outra.frm().Entradas().ClasseConsumo, std::string());
    }

    // The eight checks in their order: every input starts wrong, and each
    // step puts right the one just reported.
    void validacaoNaOrdemComMensagemEFoco() {
        // The fake extractor only records calls. An empty record after each failed check proves
        // that validation stopped Gera before any block ran.
        Execucoes execucoes;
        JanelaTeste j(JanelaTeste::Opcoes{
            .fabrica = FabricaTeste([&](TBlocoGeracao b, bool m, auto&) { execucoes.Registra(b, m); })});
        auto& f = j.frm();
        // Every input is made invalid at once: no file name, no company text, an empty start date,
        // only Block 9 ticked and no choice in any of the three radio groups.
        f.edArquivo->clear();
        f.cbEmpresa->setEditText("");
        f.deDataInicial->Limpa();
        for (QCheckBox* ck : f.ckBlocos)
            if (ck != f.ckBloco(TBlocoGeracao::Bloco9)) ck->setChecked(false);
        f.rgPerfis->ItemIndex(-1);
        f.rgAtividade->ItemIndex(-1);
        f.rgFinalidade->ItemIndex(-1);

        // One step pairs the only message Gera must show, the control that must receive focus with
        // it, and the change that makes that check pass.
        struct Passo {
            QString mensagem;
            QWidget* foco;
            std::function<void()> corrige;
        };
        // The order of the steps is the order of the checks. A step reaches its check only after
        // every earlier input has been put right, so a reordering of the checks in Gera fails
        // here.
        const std::vector<Passo> passos = {
            {"1 - Informe o Local de Destino e Nome do Arquivo de Geração para continuar!", f.edArquivo,
             [&] { f.edArquivo->setText(j.Arquivo("sped.txt")); }},
            {"2 - Informe Empresa de Geração para continuar!", f.cbEmpresa,
             [&] { f.cbEmpresa->setEditText("1 - EMPRESA DE TESTE"); }},
            {"2 - Informe o Período de Geração para continuar!", f.deDataInicial,
             [&] {
                 // A new start moves the end to its month's last day; an end
                 // typed before it is wrong.
                 f.deDataInicial->setDate(QDate(2024, 4, 1));
                 // Setting a new start date moves the end date to the last day of the start's
                 // month, here 30 April 2024.
                 QCOMPARE(f.deDataFinal->date(), QDate(2024, 4, 30));
                 // An end of 31 March falls before the 1 April start, which produces the next
                 // step's message.
                 f.deDataFinal->setDate(QDate(2024, 3, 31));
             }},
            {"A Data Inicial não pode ser maior que a Data Final. Verifique para continuar!", f.deDataInicial,
             [&] { f.deDataInicial->setDate(QDate(2024, 3, 31)); }},
            {"3 - Selecione ao menos um bloco (exceto o bloco 9) para continuar!",
             f.ckBloco(TBlocoGeracao::Bloco0), [&] { f.ckBloco(TBlocoGeracao::BlocoK)->setChecked(true); }},
            {"3 - Informe o Perfíl de Geração para continuar!", f.rgPerfis,
             [&] { f.rgPerfis->ItemIndex(2); }},
            {"3 - Informe o Atividade de Geração para continuar!", f.rgAtividade,
             [&] { f.rgAtividade->ItemIndex(1); }},
            {"3 - Informe a Finalidade de Geração para continuar!", f.rgFinalidade,
             [&] { f.rgFinalidade->ItemIndex(1); }},
        };
        // Clears the start-up connection message so each step sees only its own.
        j.mensagens.Limpa();
        for (const Passo& p : passos) {
            // Focus is moved to the error list before every call, so a passing TemFoco shows that
            // Gera itself moved the focus.
            f.meErros->setFocus(); // away from every control of the checks
            f.Gera();
            QCOMPARE(j.mensagens.Textos(), QStringList{p.mensagem});
            QCOMPARE(j.mensagens.lista[0].tipo, app::TTipoMensagem::Informacao);
            QVERIFY2(TemFoco(&f, p.foco), qPrintable(p.mensagem));
            QVERIFY(execucoes.blocos.empty());
            // No output file appears while validation fails.
            QVERIFY(!QFile::exists(j.Arquivo("sped.txt")));
            j.mensagens.Limpa();
            p.corrige();
        }
        // Same start and end date, only Blocks K and 9 ticked: a part of a
        // month is asked about before the run, which starts on "Sim".
        QCOMPARE(f.deDataInicial->date(), f.deDataFinal->date());
        // Answering No must leave the run unstarted: the question is the only message and no block
        // is called.
        j.mensagens.resposta = QMessageBox::No;
        f.Gera();
        QCOMPARE(j.mensagens.lista.size(), 1u);
        QCOMPARE(j.mensagens.lista[0].tipo, app::TTipoMensagem::Pergunta);
        QVERIFY(j.mensagens.lista[0].texto.contains("não é um mês inteiro"));
        QVERIFY(execucoes.blocos.empty());
        j.mensagens.Limpa();
        j.mensagens.resposta = QMessageBox::Yes;
        f.Gera();
        QCOMPARE(j.mensagens.lista.size(), 1u);
        // After Yes, all nine blocks are called, ticked or not, and the output file exists. The
        // question remains the only message.
        QCOMPARE(execucoes.blocos.size(), 9u);
        QVERIFY(QFile::exists(j.Arquivo("sped.txt")));
    }

    // The blocks run in the order C, D, E, G, H, 1, K, 0, 9, each told
    // whether its box is ticked.
    void soKe9MarcadosIniciamAGeracao() {
        // The ticked flag reaches each block, so the recorded pairs show both the run order and
        // which boxes were ticked.
        Execucoes execucoes;
        JanelaTeste j(JanelaTeste::Opcoes{
            .fabrica = FabricaTeste([&](TBlocoGeracao b, bool m, auto&) { execucoes.Registra(b, m); })});
        auto& f = j.frm();
        j.PreencheValidas();
        for (QCheckBox* ck : f.ckBlocos)
            ck->setChecked(false);
        f.ckBloco(TBlocoGeracao::BlocoK)->setChecked(true);
        f.ckBloco(TBlocoGeracao::Bloco9)->setChecked(true);
        j.mensagens.Limpa();
        f.Gera();
        QCOMPARE(j.mensagens.Textos(), QStringList{});
        // The run order is C, D, E, G, H, 1, K, 0, 9, with only K and 9 marked true.
        const std::vector<std::pair<TBlocoGeracao, bool>> esperado = {
            {TBlocoGeracao::BlocoC, false}, {TBlocoGeracao::BlocoD, false}, {TBlocoGeracao::BlocoE, false},
            {TBlocoGeracao::BlocoG, false}, {TBlocoGeracao::BlocoH, false}, {TBlocoGeracao::Bloco1, false},
            {TBlocoGeracao::BlocoK, true},  {TBlocoGeracao::Bloco0, false}, {TBlocoGeracao::Bloco9, true}};
        QVERIFY(execucoes.blocos == esperado);
        // The progress maximum counts the ticked boxes, not the blocks run. K and 9 give a maximum
        // of 2, and the bar ends at 2.
        QCOMPARE(f.pbProgresso->maximum(), 2);
        QCOMPARE(f.pbProgresso->value(), 2);
    }

    void progressoComTresBlocos() {
        JanelaTeste j(JanelaTeste::Opcoes{.fabrica = FabricaTeste([](auto, bool, auto&) {})});
        auto& f = j.frm();
        j.PreencheValidas();
        for (QCheckBox* ck : f.ckBlocos)
            ck->setChecked(false);
        f.ckBloco(TBlocoGeracao::Bloco0)->setChecked(true);
        f.ckBloco(TBlocoGeracao::BlocoC)->setChecked(true);
        f.ckBloco(TBlocoGeracao::Bloco9)->setChecked(true);
        // A leftover range and value are set before the run to check that Gera resets them.
        f.pbProgresso->setRange(0, 50);
        f.pbProgresso->setValue(17);
        QList<int> valores;
        // QProgressBar emits valueChanged only when the value changes. The recorded list is
        // therefore the reset to 0 followed by one step per ticked block.
        connect(f.pbProgresso, &QProgressBar::valueChanged, this, [&](int v) { valores << v; });
        f.Gera();
        // Three ticked boxes (0, C and 9) give a maximum of 3 and values 0, 1, 2, 3, replacing the
        // earlier 0 to 50 range and value 17.
        QCOMPARE(f.pbProgresso->maximum(), 3);
        QCOMPARE(valores, (QList<int>{0, 1, 2, 3}));
        QCOMPARE(f.pbProgresso->value(), 3);
        // The finished file is shown.
        QVERIFY(f.meArquivo->QuantidadeLinhas() > 0);
        QCOMPARE(f.meArquivo->Linha(0).left(6), QString("|0000|"));
    }

    // While the run goes on, the panels, F1 and the entries that use the
    // connection are disabled and "Cancelar" is enabled; the window keeps
    // answering.
    void duranteAGeracao() {
        // Block D waits on this semaphore until the GUI-side checks release it, holding the run in
        // mid-flight. dentro tells the checks that D has begun.
        std::binary_semaphore libera(0);
        std::atomic<bool> dentro{false};
        JanelaTeste j(JanelaTeste::Opcoes{.fabrica = FabricaTeste([&](TBlocoGeracao b, bool, auto&) {
                                              // Every other block returns at once, so only D holds
                                              // the run.
                                              if (b != TBlocoGeracao::BlocoD) return;
                                              dentro = true;
                                              libera.acquire();
                                          })});
        auto& f = j.frm();
        j.PreencheValidas();
        j.mensagens.Limpa();
        // Text left from an earlier run, expected to be cleared when the run starts.
        f.meErros->setPlainText("erro de antes");
        // Each field starts at the opposite of the value expected during the run. If the timer
        // lambda never ran or stopped early, the checks after Gera fail.
        struct Estado {
            bool destino = true, empresa = true, opcoes = true, gerar = true, f1 = true, conexao = true,
                 parametros = true, tabelas = true, k200 = true, k280 = true, cancelar = false,
                 arquivoVazio = false, errosVazio = false;
            int maximo = -1, valor = -1;
        } durante;
        bool observou = false;
        // The zero-delay timer fires inside the event processing that Gera keeps doing while the
        // run is going, which is why observou is already true when Gera returns.
        QTimer::singleShot(0, this, [&] {
            // Block D has started and the step of Block C has arrived.
            QVERIFY(QTest::qWaitFor([&] { return dentro.load() && f.pbProgresso->value() == 1; }, 5000));
            durante.destino = PainelHabilitado(f.pnDestino, true);
            durante.empresa = PainelHabilitado(f.pnEmpresa, true);
            durante.opcoes = PainelHabilitado(f.pnOpcoes, true);
            durante.gerar = f.btGerar->isEnabled();
            durante.f1 = f.acGerarSped->isEnabled();
            durante.conexao = f.acConexao->isEnabled();
            durante.parametros = f.acParametros->isEnabled();
            durante.tabelas = f.mnTabelasManuais->menuAction()->isEnabled();
            durante.k200 = f.acK200->isEnabled();
            durante.k280 = f.acK280->isEnabled();
            durante.cancelar = f.btCancelar->isEnabled();
            durante.arquivoVazio = f.meArquivo->QuantidadeLinhas() == 0;
            durante.errosVazio = f.meErros->toPlainText().isEmpty();
            durante.maximo = f.pbProgresso->maximum();
            durante.valor = f.pbProgresso->value();
            Fotografa(&f, "principal-durante-a-geracao");
            // A second generate command while the first runs does nothing.
            f.Gera();
            f.MostraConexao();
            f.MostraParametros();
            f.AbreK200();
            f.AbreK280();
            observou = true;
            // Without this release Block D would never return and Gera would hang.
            libera.release();
        });
        f.Gera();
        QVERIFY(observou);
        QVERIFY(!durante.destino && !durante.empresa && !durante.opcoes && !durante.gerar);
        QVERIFY(!durante.f1);
        QVERIFY(!durante.conexao);
        QVERIFY(!durante.parametros && !durante.tabelas && !durante.k200 && !durante.k280);
        QVERIFY(durante.cancelar);
        QVERIFY(durante.arquivoVazio);
        QVERIFY(durante.errosVazio);
        // By default eight boxes are ticked (all except G), so the maximum is 8.
        QCOMPARE(durante.maximo, 8);
        QCOMPARE(durante.valor, 1); // Block C done
        QCOMPARE(j.mensagens.Textos(), QStringList{});
        // After it everything is back.
        QVERIFY(PainelHabilitado(f.pnDestino, true));
        QVERIFY(PainelHabilitado(f.pnEmpresa, true));
        QVERIFY(PainelHabilitado(f.pnOpcoes, true));
        QVERIFY(f.acGerarSped->isEnabled());
        QVERIFY(f.acConexao->isEnabled());
        QVERIFY(f.acParametros->isEnabled() && f.acK200->isEnabled() && f.acK280->isEnabled());
        QVERIFY(!f.btCancelar->isEnabled());
        QCOMPARE(f.pbProgresso->value(), 8);
    }

    // A block that takes long between rows, and a query that keeps the
    // connection busy for 400 ms without a row: the window still answers
    // every 100 ms.
    void janelaRespondeDuranteUmaGeracaoLonga() {
        // Block C takes 40 × 15 ms = 600 ms and calls ProcessaMensagens after each row. Block E
        // sleeps 400 ms without calling it. Together the run lasts at least 1000 ms.
        JanelaTeste j(JanelaTeste::Opcoes{
            .fabrica = FabricaTeste([](TBlocoGeracao b, bool, geracao::TContextoGeracao& ctx) {
                using namespace std::chrono_literals;
                if (b == TBlocoGeracao::BlocoC) {
                    for (int linha = 0; linha < 40; ++linha) {
                        std::this_thread::sleep_for(15ms);
                        // ProcessaMensagens may be empty, so it is tested before the call.
                        if (ctx.ProcessaMensagens) ctx.ProcessaMensagens();
                    }
                } else if (b == TBlocoGeracao::BlocoE) {
                    std::this_thread::sleep_for(400ms);
                }
            })});
        auto& f = j.frm();
        j.PreencheValidas();
        QElapsedTimer relogio;
        qint64 ultimo = 0, maiorIntervalo = 0;
        int batidas = 0;
        QTimer batida;
        // A 10 ms tick. The largest gap between ticks measures how long the GUI thread went
        // without handling events.
        batida.setInterval(10);
        connect(&batida, &QTimer::timeout, this, [&] {
            const qint64 agora = relogio.elapsed();
            maiorIntervalo = std::max(maiorIntervalo, agora - ultimo);
            ultimo = agora;
            ++batidas;
        });
        j.mensagens.Limpa();
        relogio.start();
        batida.start();
        f.Gera();
        batida.stop();
        // 600 ms from C plus 400 ms from E makes the 1000 ms floor.
        QVERIFY2(relogio.elapsed() >= 1000, "the run took its time");
        // Over 20 ticks in at least one second shows the timer actually ran during the run.
        QVERIFY2(batidas > 20, qPrintable(QString::number(batidas)));
        // Even through Block E's 400 ms without a ProcessaMensagens call, no gap may reach 100 ms.
        QVERIFY2(maiorIntervalo < 100, qPrintable(QString("%1 ms without events").arg(maiorIntervalo)));
        QCOMPARE(j.mensagens.Textos(), QStringList{});
    }

    void falhaDaGeracao() {
        // Block E throws. The exception's text must become the only message, of the error type.
        JanelaTeste j(JanelaTeste::Opcoes{.fabrica = FabricaTeste([](TBlocoGeracao b, bool, auto&) {
                                              if (b == TBlocoGeracao::BlocoE)
                                                  throw std::runtime_error("Table 'oruz.nota' doesn't exist");
                                          })});
        auto& f = j.frm();
        j.PreencheValidas();
        // A file from an earlier run, which a failed run must leave byte for byte as it was.
        GravaArquivo(j.Arquivo("sped.txt"), "arquivo anterior\r\n");
        bool paineisNaMensagem = false;
        // aoMostrar is called as the message is shown. It records whether the panels were already
        // enabled again at that moment, not only after Gera returns.
        j.mensagens.aoMostrar = [&](const Mensagem&) {
            paineisNaMensagem = PainelHabilitado(f.pnDestino, true) && PainelHabilitado(f.pnEmpresa, true) &&
                                PainelHabilitado(f.pnOpcoes, true);
        };
        j.mensagens.Limpa();
        f.Gera();
        QCOMPARE(j.mensagens.Textos(), QStringList{"Table 'oruz.nota' doesn't exist"});
        QCOMPARE(j.mensagens.lista[0].tipo, app::TTipoMensagem::Erro);
        QVERIFY(paineisNaMensagem);
        QVERIFY(PainelHabilitado(f.pnOpcoes, true));
        QCOMPARE(f.meArquivo->QuantidadeLinhas(), 0);
        // C and D finished before E threw, so the bar stops at 2.
        QCOMPARE(f.pbProgresso->value(), 2); // Blocks C and D
        QCOMPARE(LeArquivo(j.Arquivo("sped.txt")), QByteArray("arquivo anterior\r\n"));
        // Only Conexao.ini and the earlier sped.txt remain in the folder, so the failed run leaves
        // no other file behind.
        QCOMPARE(QDir(j.pasta.path()).entryList(QDir::Files), (QStringList{"Conexao.ini", "sped.txt"}));

        // A company text without a code stops the run the same way.
        j.mensagens.Limpa();
        // A company text without a leading code also ends in one error message that quotes the
        // text. The panels are enabled afterwards.
        f.cbEmpresa->setEditText("EMPRESA SEM CÓDIGO");
        f.Gera();
        QCOMPARE(j.mensagens.lista.size(), 1u);
        QCOMPARE(j.mensagens.lista[0].tipo, app::TTipoMensagem::Erro);
        QVERIFY(j.mensagens.lista[0].texto.contains("EMPRESA SEM CÓDIGO"));
        QVERIFY(PainelHabilitado(f.pnOpcoes, true));
    }

    // The same cancel path is reached by clicking the button and by pressing Esc.
    void cancelar_data() {
        QTest::addColumn<bool>("comEsc");
        QTest::newRow("button") << false;
        QTest::newRow("Esc") << true;
    }
    void cancelar() {
        QFETCH(bool, comEsc);
        std::atomic<bool> dentro{false};
        std::atomic<int> linhas{0};
        JanelaTeste j(JanelaTeste::Opcoes{
            .fabrica = FabricaTeste([&](TBlocoGeracao b, bool marcado, geracao::TContextoGeracao& ctx) {
                // Only a ticked Block C does the long work. The second run below unticks C so that
                // it returns at once.
                if (b != TBlocoGeracao::BlocoC || !marcado) return;
                dentro = true;
                // Rows for a minute, unless the user stops the run.
                for (int i = 0; i < 60000; ++i) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                    ++linhas;
                    ctx.ProcessaMensagens();
                }
            })});
        auto& f = j.frm();
        j.PreencheValidas();
        GravaArquivo(j.Arquivo("sped.txt"), "arquivo anterior\r\n");
        // The window must be active, otherwise the Esc key click would not reach it.
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QTimer::singleShot(0, this, [&] {
            // Cancels only after Block C is inside its loop, so the cancel hits a running block.
            QVERIFY(QTest::qWaitFor([&] { return dentro.load(); }, 5000));
            if (comEsc)
                QTest::keyClick(&f, Qt::Key_Escape);
            else
                QTest::mouseClick(f.btCancelar, Qt::LeftButton);
        });
        QElapsedTimer relogio;
        relogio.start();
        j.mensagens.Limpa();
        f.Gera();
        // Far below the minute the loop would need.
        QVERIFY(relogio.elapsed() < 5000);
        QVERIFY(linhas > 0);
        QCOMPARE(j.mensagens.Textos(), QStringList{"Geração cancelada pelo usuário."});
        QCOMPARE(j.mensagens.lista[0].tipo, app::TTipoMensagem::Informacao);
        // The cancelled run leaves the earlier file untouched and creates no other file.
        QCOMPARE(LeArquivo(j.Arquivo("sped.txt")), QByteArray("arquivo anterior\r\n"));
        QCOMPARE(QDir(j.pasta.path()).entryList(QDir::Files), (QStringList{"Conexao.ini", "sped.txt"}));
        QVERIFY(PainelHabilitado(f.pnOpcoes, true));
        QVERIFY(!f.btCancelar->isEnabled());
        // Nothing is loaded into the viewer after a cancel.
        QCOMPARE(f.meArquivo->QuantidadeLinhas(), 0);

        // The next run starts from a clean writer and completes.
        dentro = false;
        linhas = 0;
        // The flags are reset and C is unticked, so the fake returns at once. The run must
        // complete and write a file starting with the 0000 register.
        f.ckBloco(TBlocoGeracao::BlocoC)->setChecked(false);
        j.mensagens.Limpa();
        f.Gera();
        QCOMPARE(j.mensagens.Textos(), QStringList{});
        QVERIFY(LeArquivo(j.Arquivo("sped.txt")).startsWith("|0000|"));
    }

    // Block C loops forever while calling ProcessaMensagens. Only a close request can end the run.
    void fecharDuranteAGeracaoEsperaOFim() {
        std::atomic<bool> dentro{false};
        JanelaTeste j(JanelaTeste::Opcoes{
            .fabrica = FabricaTeste([&](TBlocoGeracao b, bool, geracao::TContextoGeracao& ctx) {
                if (b != TBlocoGeracao::BlocoC) return;
                dentro = true;
                for (;;) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                    ctx.ProcessaMensagens();
                }
            })});
        auto& f = j.frm();
        j.PreencheValidas();
        // Starts at true so the check after Gera proves the lambda ran and close returned false.
        bool fechou = true;
        QTimer::singleShot(0, this, [&] {
            QVERIFY(QTest::qWaitFor([&] { return dentro.load(); }, 5000));
            // close during the run is refused and deferred. The run stops, Gera returns, and the
            // window is then hidden with ERP.INI written and no sped.txt.
            fechou = f.close();
        });
        j.mensagens.Limpa();
        f.Gera();
        QVERIFY(!fechou);        // deferred...
        QVERIFY(!f.isVisible()); // ...until the run stopped
        QCOMPARE(j.mensagens.Textos(), QStringList{});
        QVERIFY(QFile::exists(j.Arquivo("ERP.INI")));
        QVERIFY(!QFile::exists(j.Arquivo("sped.txt")));
    }

    // Messages sent through the writer's OnError become lines of the error list, in the order
    // sent.
    void errosDoEscritorNaLista() {
        JanelaTeste j(JanelaTeste::Opcoes{
            .fabrica = FabricaTeste([](TBlocoGeracao b, bool, geracao::TContextoGeracao& ctx) {
                if (b != TBlocoGeracao::BlocoC) return;
                // The writer reports through OnError.
                for (int i = 1; i <= 3; ++i)
                    ctx.SpedFiscalGeracao->OnError()("(C-C100) erro " + std::to_string(i));
            })});
        auto& f = j.frm();
        j.PreencheValidas();
        f.Gera();
        const QStringList linhas = f.meErros->toPlainText().split('\n');
        // The three reported lines come first, followed by the writer's own checks of the empty
        // registers.
        QCOMPARE(linhas.mid(0, 3), (QStringList{"(C-C100) erro 1", "(C-C100) erro 2", "(C-C100) erro 3"}));
        // The rest are the writer's own checks of the empty registers.
        QVERIFY(!linhas.mid(3).contains("(C-C100) erro 1"));
        // A new run empties the list first.
        const int antes = static_cast<int>(linhas.size());
        f.Gera();
        QCOMPARE(static_cast<int>(f.meErros->toPlainText().split('\n').size()), antes);
    }

    // A run with a hundred thousand messages: the list fills in batches and
    // the window keeps answering.
    void muitosErros() {
        // One hundred thousand writer messages from Block C. The list must hold all of them in
        // order while the window keeps answering.
        const int quantidade = 100000;
        JanelaTeste j(JanelaTeste::Opcoes{
            .fabrica = FabricaTeste([&](TBlocoGeracao b, bool, geracao::TContextoGeracao& ctx) {
                if (b != TBlocoGeracao::BlocoC) return;
                for (int i = 1; i <= quantidade; ++i)
                    ctx.SpedFiscalGeracao->OnError()("(C-C170) O valor do item " + std::to_string(i) +
                                                     " não confere!");
            })});
        auto& f = j.frm();
        j.PreencheValidas();
        QElapsedTimer relogio;
        qint64 ultimo = 0, maiorIntervalo = 0;
        QTimer batida;
        batida.setInterval(10);
        // Same 10 ms tick as in the long-run test. Only the largest gap is kept here.
        connect(&batida, &QTimer::timeout, this, [&] {
            const qint64 agora = relogio.elapsed();
            maiorIntervalo = std::max(maiorIntervalo, agora - ultimo);
            ultimo = agora;
        });
        relogio.start();
        batida.start();
        f.Gera();
        batida.stop();
        QVERIFY2(maiorIntervalo < 100, qPrintable(QString("%1 ms without events").arg(maiorIntervalo)));
        const QStringList linhas = f.meErros->toPlainText().split('\n');
        // More lines than messages, because the writer's own checks follow.
        QVERIFY(linhas.size() > quantidade);
        QCOMPARE(linhas[0], QString("(C-C170) O valor do item 1 não confere!"));
        QCOMPARE(linhas[quantidade - 1], QString("(C-C170) O valor do item %1 não confere!").arg(quantidade));
        // Index 100000 is the first line after the messages, so it must not be one of them.
        QVERIFY(!linhas[quantidade].startsWith("(C-C170)"));
    }

    // Clicks go through the real mouse path. G must refuse to be ticked and 9 to be unticked, each
    // showing its information message.
    void cliquesNosBlocosGe9() {
        JanelaTeste j;
        auto& f = j.frm();
        j.mensagens.Limpa();
        QCheckBox* g = f.ckBloco(TBlocoGeracao::BlocoG);
        QCheckBox* nove = f.ckBloco(TBlocoGeracao::Bloco9);
        // Clicking at the centre of the box lands inside the check box's active area.
        QTest::mouseClick(g, Qt::LeftButton, {}, g->rect().center());
        QVERIFY(!g->isChecked());
        QCOMPARE(j.mensagens.Textos(), QStringList{MensagemG});
        j.mensagens.Limpa();
        QTest::mouseClick(nove, Qt::LeftButton, {}, nove->rect().center());
        QVERIFY(nove->isChecked());
        QCOMPARE(j.mensagens.Textos(), QStringList{Mensagem9});
        QCOMPARE(j.mensagens.lista[0].tipo, app::TTipoMensagem::Informacao);
        // The other boxes tick and untick freely.
        j.mensagens.Limpa();
        QCheckBox* c = f.ckBloco(TBlocoGeracao::BlocoC);
        QTest::mouseClick(c, Qt::LeftButton, {}, c->rect().center());
        // C unticks with no message.
        QVERIFY(!c->isChecked());
        QCOMPARE(j.mensagens.Textos(), QStringList{});
    }

    void empresasNoCombo() {
        JanelaTeste j;
        auto& f = j.frm();
        // The fourth field is the program path later used by AbreProgramaSped. A single company is
        // selected at once.
        f.CarregaComboEmpresas({{7, "Única", "7 - ÚNICA", ""}});
        QCOMPARE(f.cbEmpresa->count(), 1);
        QCOMPARE(f.cbEmpresa->currentIndex(), 0);
        QCOMPARE(f.cbEmpresa->currentText(), QString("7 - ÚNICA"));
        // With two companies none is selected and the text is empty, so the user must choose.
        f.CarregaComboEmpresas({{1, "A", "1 - A", ""}, {2, "B", "2 - B", ""}});
        QCOMPARE(f.cbEmpresa->count(), 2);
        QCOMPARE(f.cbEmpresa->currentIndex(), -1);
        QCOMPARE(f.cbEmpresa->currentText(), QString());
        QCOMPARE(f.cbEmpresa->itemText(1), QString("2 - B"));
    }

    // Each case sets the combo text and whether the fake launch succeeds, then compares the paths
    // passed to the launcher and the message shown. j.abertos records every launch attempt, failed
    // ones included.
    void abrirProgramaSped() {
        JanelaTeste j;
        auto& f = j.frm();
        f.CarregaComboEmpresas({{1, "A", "1 - A", "C:\\SPED\\A\\SpedEFD.exe"},
                                {2, "B", "2 - B", ""},
                                {3, "C", "3 - C", "/opt/sped/c/SpedEFD"}});
        struct Caso {
            QString combo;
            bool sucesso;
            QStringList abertos;
            std::optional<Mensagem> mensagem;
        };
        // An empty text asks for a company. A company with an empty path, or a code not in the
        // list (9), reports the path as not informed. Codes 1 and 3 launch their path, and a
        // failed launch of 3 still records the path and shows an error.
        const Caso casos[] = {
            {"",
             true,
             {},
             Mensagem{app::TTipoMensagem::Informacao,
                      "Selecione primeiro uma emrpesa para carregar o caminho de instalação do SPED Fiscal"}},
            {"2 - B",
             true,
             {},
             Mensagem{
                 app::TTipoMensagem::Informacao,
                 "Caminho de instalação do SPED Fiscal não informado nos parâmetros do Sped. Verifique!"}},
            {"9 - NÃO CADASTRADA",
             true,
             {},
             Mensagem{
                 app::TTipoMensagem::Informacao,
                 "Caminho de instalação do SPED Fiscal não informado nos parâmetros do Sped. Verifique!"}},
            {"1 - A", true, {"C:\\SPED\\A\\SpedEFD.exe"}, std::nullopt},
            {"3 - C", true, {"/opt/sped/c/SpedEFD"}, std::nullopt},
            {"3 - C",
             false,
             {"/opt/sped/c/SpedEFD"},
             Mensagem{app::TTipoMensagem::Erro, "Não foi possível abrir o Aplicativo!"}},
        };
        for (const Caso& c : casos) {
            j.mensagens.Limpa();
            j.abertos.clear();
            j.abreComSucesso = c.sucesso;
            f.cbEmpresa->setEditText(c.combo);
            f.AbreProgramaSped();
            QCOMPARE(j.abertos, c.abertos);
            if (c.mensagem) {
                QCOMPARE(j.mensagens.lista.size(), 1u);
                QCOMPARE(j.mensagens.lista[0].texto, c.mensagem->texto);
                QCOMPARE(j.mensagens.lista[0].tipo, c.mensagem->tipo);
            } else {
                QCOMPARE(j.mensagens.Textos(), QStringList{});
            }
        }
        // A text without a code: the conversion error, nothing launched.
        j.mensagens.Limpa();
        j.abertos.clear();
        // A text with no leading code launches nothing and shows one error message.
        f.cbEmpresa->setEditText("EMPRESA A");
        f.AbreProgramaSped();
        QCOMPARE(j.abertos, QStringList{});
        QCOMPARE(j.mensagens.lista.size(), 1u);
        QCOMPARE(j.mensagens.lista[0].tipo, app::TTipoMensagem::Erro);
    }

    void dialogoDoArquivo() {
        JanelaTeste j;
        auto& f = j.frm();
        f.edArquivo->setText("/tmp/antes.txt");
        // An empty result from the fake dialog stands for cancelling it.
        j.proximoArquivo = QString();
        QTest::mouseClick(f.btArquivo, Qt::LeftButton);
        // The dialog starts from the field's current text, and cancelling leaves that text
        // unchanged.
        QCOMPARE(j.atualNoDialogo, QString("/tmp/antes.txt"));
        QCOMPARE(f.edArquivo->text(), QString("/tmp/antes.txt")); // cancelled
        j.proximoArquivo = j.Arquivo("escolhido.txt");
        QTest::mouseClick(f.btArquivo, Qt::LeftButton);
        // A chosen file is shown with the platform's native separators.
        QCOMPARE(f.edArquivo->text(), QDir::toNativeSeparators(j.Arquivo("escolhido.txt")));
    }

    // HabilitaPainel(false) disables plain input widgets. It leaves labels, nested panels, widgets
    // with a "tag" property and the panel itself enabled.
    void habilitaPainelDeixaRotulosPaineisETags() {
        QWidget pai;
        auto* painel = new app::TPainel("P", &pai);
        auto* edit = new QLineEdit(painel);
        auto* rotulo = new QLabel("r", painel);
        auto* interno = new app::TPainel("interno", painel);
        auto* marcado = new QPushButton("tag", painel);
        marcado->setProperty("tag", 1);
        app::HabilitaPainel(painel, false);
        QVERIFY(!edit->isEnabled());
        QVERIFY(rotulo->isEnabled());
        QVERIFY(interno->isEnabled());
        QVERIFY(marcado->isEnabled());
        QVERIFY(painel->isEnabled());
        app::HabilitaPainel(painel, true);
        QVERIFY(edit->isEnabled());
    }

    void dataVazia() {
        app::TDataEdit d;
        // A new date editor is empty, and its efd::Data reads as empty too.
        QVERIFY(d.Vazia());
        QVERIFY(d.Data().vazia());
        // 29 February 2024 is set through the efd::Data setter and must read back the same both as
        // a QDate and as an efd::Data.
        d.Data(efd::Data(2024, 2, 29));
        QCOMPARE(d.date(), QDate(2024, 2, 29));
        QCOMPARE(d.Data(), efd::Data(2024, 2, 29));
        d.selectAll();
        // Deleting all the text returns the editor to empty, leaving no separators behind in the
        // text.
        QTest::keyClick(&d, Qt::Key_Delete);
        QVERIFY(d.Vazia());
        QCOMPARE(d.text().trimmed(), QString());
    }

    // A date typed whole is taken as typed: the day is not checked against
    // the month shown before the new month is typed.
    void dataDigitadaInteira_data() {
        QTest::addColumn<QDate>("antes");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QDate>("depois");
        // November has 30 days, yet typing "31032024" over 30 November must give 31 March. The day
        // is checked only against the month that was typed.
        QTest::newRow("31 sobre novembro") << QDate(2024, 11, 30) << "31032024" << QDate(2024, 3, 31);
        QTest::newRow("com barras") << QDate(2024, 11, 30) << "31/03/2024" << QDate(2024, 3, 31);
        QTest::newRow("29 de fevereiro bissexto") << QDate(2023, 4, 30) << "29022024" << QDate(2024, 2, 29);
        QTest::newRow("dia comum") << QDate(2024, 11, 30) << "01032024" << QDate(2024, 3, 1);
        // With no previous date the typed date is still taken whole.
        QTest::newRow("data vazia antes") << QDate() << "31012025" << QDate(2025, 1, 31);
    }

    void dataDigitadaInteira() {
        QFETCH(QDate, antes);
        QFETCH(QString, digitado);
        QFETCH(QDate, depois);
        app::TDataEdit d;
        // The editor is shown, focused and fully selected so that the typed keys replace the whole
        // date.
        d.show();
        if (antes.isValid()) d.setDate(antes);
        d.setFocus();
        d.selectAll();
        QTest::keyClicks(&d, digitado);
        QCOMPARE(d.date(), depois);
    }

    // PerguntaAntesDeGerar returns an empty string when nothing needs asking. Otherwise it returns
    // a question holding each expected fragment: "não é um mês inteiro" for a partial or
    // multi-month period (dates in dd/MM/yyyy), and "registro 0002" for activity 0 with no
    // classification. For March 2019 the missing classification raises no question, unlike March
    // 2024.
    void perguntaAntesDeGerar_data() {
        QTest::addColumn<QDate>("inicio");
        QTest::addColumn<QDate>("fim");
        QTest::addColumn<int>("atividade");
        QTest::addColumn<QString>("classificacao");
        QTest::addColumn<QStringList>("trechos");
        QTest::newRow("mês inteiro") << QDate(2024, 3, 1) << QDate(2024, 3, 31) << 0 << "00" << QStringList{};
        QTest::newRow("fevereiro bissexto")
            << QDate(2024, 2, 1) << QDate(2024, 2, 29) << 1 << "" << QStringList{};
        QTest::newRow("início no meio do mês")
            << QDate(2024, 3, 15) << QDate(2024, 3, 31) << 1 << ""
            << QStringList{"15/03/2024 a 31/03/2024 não é um mês inteiro", "assim mesmo?"};
        QTest::newRow("fim antes do último dia")
            << QDate(2024, 3, 1) << QDate(2024, 3, 30) << 1 << "" << QStringList{"não é um mês inteiro"};
        QTest::newRow("dois meses") << QDate(2024, 3, 1) << QDate(2024, 4, 30) << 1 << ""
                                    << QStringList{"não é um mês inteiro"};
        QTest::newRow("indústria sem 0002") << QDate(2024, 3, 1) << QDate(2024, 3, 31) << 0 << ""
                                            << QStringList{"registro 0002", "assim mesmo?"};
        QTest::newRow("indústria antes de 2020")
            << QDate(2019, 3, 1) << QDate(2019, 3, 31) << 0 << "" << QStringList{};
        QTest::newRow("os dois") << QDate(2024, 3, 2) << QDate(2024, 3, 31) << 0 << ""
                                 << QStringList{"não é um mês inteiro", "registro 0002"};
    }

    void perguntaAntesDeGerar() {
        QFETCH(QDate, inicio);
        QFETCH(QDate, fim);
        QFETCH(int, atividade);
        QFETCH(QString, classificacao);
        QFETCH(QStringList, trechos);
        geracao::TEntradasGeracao e;
        e.DataInicial = efd::Data(inicio.year(), inicio.month(), inicio.day());
        e.DataFinal = efd::Data(fim.year(), fim.month(), fim.day());
        e.Atividade = atividade;
        e.ClassificacaoIndustrial = classificacao.toStdString();
        const QString pergunta = app::PerguntaAntesDeGerar(e);
        // An empty fragment list means no question at all. The question is printed if a check
        // fails.
        if (trechos.isEmpty()) QVERIFY2(pergunta.isEmpty(), qPrintable(pergunta));
        for (const QString& t : trechos)
            QVERIFY2(pergunta.contains(t), qPrintable(pergunta));
    }

    // The window can be resized and maximised; the error list and the file
    // take the extra height, and the splitter between them moves it.
    void janelaRedimensionavel() {
        JanelaTeste j;
        auto& f = j.frm();
        // The window has a maximise button and a range of sizes, with the minimum fixed by
        // TamanhoMinimoJanela.
        QVERIFY(f.windowFlags() & Qt::WindowMaximizeButtonHint);
        QVERIFY(f.minimumSize() != f.maximumSize());
        QCOMPARE(f.minimumSize(), app::TamanhoMinimoJanela);
        // Going from 980 × 820 to 1400 × 1000 gives 180 more pixels of height and 420 of width.
        // The lists must take the height, the file list more than 100 of it, and the file field
        // more than 300 of the width.
        f.resize(980, 820);
        QCoreApplication::processEvents();
        const int erros = f.meErros->height(), arquivo = f.meArquivo->height();
        const int largura = f.edArquivo->width();
        f.resize(1400, 1000);
        QCoreApplication::processEvents();
        QVERIFY(f.meErros->height() > erros);
        QVERIFY(f.meArquivo->height() > arquivo + 100);
        QVERIFY(f.edArquivo->width() > largura + 300);
        Fotografa(&f, "principal-redimensionada");
        // The splitter gives the file's height to the list.
        const QList<int> antes = f.spListas->sizes();
        // Shrinks the second splitter pane to 100 pixels and gives the rest to the first. The
        // error list must then grow past its former height.
        f.spListas->setSizes({antes[0] + antes[1] - 100, 100});
        QCoreApplication::processEvents();
        QVERIFY(f.meErros->height() > antes[0]);
        // Below the form's size the form scrolls instead of overlapping.
        f.resize(app::TamanhoMinimoJanela);
        QCoreApplication::processEvents();
        QVERIFY(f.meErros->height() >= 48);
        QVERIFY(f.meArquivo->height() >= 48);
    }

    // SPED → "Comparar com…": the file of field 1 against another one chosen
    // in an open dialog, the report shown.
    void compararCom() {
        JanelaTeste j;
        auto& f = j.frm();
        // The reference files come from the test-data folder given at build time. A copy named
        // SPED_B.txt stands for the generated file.
        const QString esperados = QStringLiteral(SPEDFISCAL_TEST_DATA_DIR) + "/esperados/";
        QVERIFY(QFile::copy(esperados + "demo-2024-03-perfil-B.txt", j.Arquivo("SPED_B.txt")));
        j.mensagens.Limpa();
        // Without a generated file there is nothing to compare.
        f.edArquivo->setText(j.Arquivo("nao-gerado.txt"));
        f.acComparar->trigger();
        QCOMPARE(j.mensagens.lista.size(), 1u);
        QVERIFY(j.relatorios.isEmpty());
        j.mensagens.Limpa();

        f.edArquivo->setText(j.Arquivo("SPED_B.txt"));
        // An empty choice stands for cancelling the open dialog, which produces no report.
        j.proximaComparacao.clear(); // cancelled
        f.acComparar->trigger();
        // The dialog opens in the folder of the file in field 1, here the test folder.
        QCOMPARE(j.atualNoDialogo, QFileInfo(j.Arquivo("x")).absolutePath());
        QVERIFY(j.relatorios.isEmpty());

        j.proximaComparacao = esperados + "demo-2024-03-perfil-A.txt";
        f.acComparar->trigger();
        QCOMPARE(j.relatorios.size(), 1);
        const QString r = j.relatorios[0];
        // The report names the chosen file as the old one and field 1's file as the new one. It
        // lists the profile change as "IND_PERFIL: A → B".
        QVERIFY2(r.startsWith("Comparação de arquivos\nComparação de demo-2024-03-perfil-A.txt (antigo) com "
                              "SPED_B.txt (novo)"),
                 qPrintable(r));
        QVERIFY2(r.contains("IND_PERFIL: A → B"), qPrintable(r));
        QCOMPARE(j.mensagens.lista.size(), 0u);
    }

    // A double click on a finding "Linha N: …" shows that line of the file;
    // the list can be saved whole to a text file.
    void achadoMostraALinhaEListaSalva() {
        JanelaTeste j;
        auto& f = j.frm();
        // A four-line file whose third line is the C100 register named by the finding below.
        GravaArquivo(j.Arquivo("SPED.txt"), "|0000|018|\r\n|0001|0|\r\n|C100|0|1|\r\n|C190|000|\r\n");
        f.edArquivo->setText(j.Arquivo("SPED.txt"));
        QVERIFY(f.meArquivo->Carrega(j.Arquivo("SPED.txt")));
        // Loading is asynchronous, so the test waits up to 5 s for it to finish before selecting a
        // line.
        QVERIFY(QTest::qWaitFor([&] { return !f.meArquivo->Carregando(); }, 5000));
        f.meErros->setPlainText("(C-C100) mensagem do escritor\n"
                                "Verificação do arquivo gerado: 1 problema encontrado\n"
                                "Linha 3: Erro: COD_PART vazio. Documento: modelo 55.");
        f.resize(1200, 900);
        QCoreApplication::processEvents();
        // The third line of the list names line 3 of the file.
        QTextCursor c(f.meErros->document()->findBlockByNumber(2));
        const QPoint ponto = f.meErros->cursorRect(c).center();
        QTest::mouseDClick(f.meErros->viewport(), Qt::LeftButton, {}, ponto);
        QCOMPARE(f.meArquivo->TextoSelecionado(), QString("|C100|0|1|"));
        QVERIFY(f.meArquivo->hasFocus());
        // A line that names no line of the file changes nothing.
        QVERIFY(!f.MostraLinhaDoAchado("(C-C100) mensagem do escritor"));
        QVERIFY(!f.MostraLinhaDoAchado("Linha 99: Erro: além do fim"));
        QCOMPARE(f.meArquivo->TextoSelecionado(), QString("|C100|0|1|"));

        j.proximoArquivo = j.Arquivo("erros.txt");
        f.SalvaListaErros();
        // The save dialog suggests the file's name with "-erros" added, in the same folder.
        QCOMPARE(j.atualNoDialogo, j.Arquivo("SPED-erros.txt"));
        // The saved file holds the list's text plus a final newline, encoded as UTF-8.
        QCOMPARE(LeArquivo(j.Arquivo("erros.txt")), (f.meErros->toPlainText() + "\n").toUtf8());
    }

    // The name is the folder plus SPED_, the number before " - " in the company text, and the
    // start date as yyyyMM. For example, "12 - INDÚSTRIA X" and March 2024 give
    // SPED_12_202403.txt, and a leading space is ignored. An empty company text or an invalid date
    // gives an empty name.
    void nomeArquivoSugerido() {
        QCOMPARE(app::NomeArquivoSugerido("/dados/sped", "12 - INDÚSTRIA X", QDate(2024, 3, 1)),
                 QDir::toNativeSeparators("/dados/sped/SPED_12_202403.txt"));
        QCOMPARE(app::NomeArquivoSugerido("/dados", " 7 - Y", QDate(2025, 12, 1)),
                 QDir::toNativeSeparators("/dados/SPED_7_202512.txt"));
        QCOMPARE(app::NomeArquivoSugerido("/dados", "", QDate(2024, 3, 1)), QString());
        QCOMPARE(app::NomeArquivoSugerido("/dados", "12 - X", QDate()), QString());
    }

    // The rows imply a preferred size of 980 × 820 centred in the available area, clipped to it,
    // but never below a 760 × 420 minimum. Full HD gives x = (1920 − 980)/2 = 470 and y = (1040 −
    // 820)/2 = 110. On 1366 × 728 the width fits at x = 193 while the height is cut to 728 at y =
    // 0.
    void geometriaInicial_data() {
        QTest::addColumn<QRect>("disponivel");
        QTest::addColumn<QRect>("esperada");
        // 1920 x 1080 at 100 %, less a 40-pixel taskbar.
        QTest::newRow("full HD") << QRect(0, 0, 1920, 1040) << QRect(470, 110, 980, 820);
        // 1366 x 768 at 100 % and at 150 % (910 x 512, less the taskbar).
        QTest::newRow("1366x768") << QRect(0, 0, 1366, 728) << QRect(193, 0, 980, 728);
        // At 150 % the area of 910 × 485 is smaller than the preferred size in both directions, so
        // the window fills it exactly.
        QTest::newRow("1366x768 a 150%") << QRect(0, 0, 910, 485) << QRect(0, 0, 910, 485);
        // A second screen to the right, and one smaller than the minimum.
        QTest::newRow("segunda tela") << QRect(1920, 0, 1280, 984) << QRect(2070, 82, 980, 820);
        // A 640 × 400 area is below the minimum, so the window takes 760 × 420 at the area's
        // corner and overflows it.
        QTest::newRow("menor que o minimo") << QRect(0, 0, 640, 400) << QRect(0, 0, 760, 420);
    }

    void geometriaInicial() {
        QFETCH(QRect, disponivel);
        QFETCH(QRect, esperada);
        QCOMPARE(app::GeometriaInicial(disponivel, app::TamanhoPreferidoJanela, app::TamanhoMinimoJanela),
                 esperada);
    }

    // The place and size of the window are remembered between uses.
    void geometriaLembrada() {
        // The first window is closed inside its own scope, so its settings file is written and
        // read before the second window is built.
        QByteArray guardada;
        {
            JanelaTeste j;
            j.frm().setGeometry(100, 80, 1100, 700);
            QCoreApplication::processEvents();
            QVERIFY(j.frm().close());
            guardada = LeArquivo(j.Arquivo(app::NomeArquivoJanela));
        }
        // The written window file must hold a geometry entry. Passing it to a new window restores
        // the exact position and size.
        QVERIFY(guardada.contains("Geometria"));
        JanelaTeste outra(JanelaTeste::Opcoes{.janelaIni = guardada});
        QCOMPARE(outra.frm().geometry(), QRect(100, 80, 1100, 700));
    }

    // Run by the test "app_tests_tela_pequena" on a 1366 x 768 screen at
    // 150 %: the window opens wholly on it, title, menu and file field in
    // view, and the lists keep a usable height.
    void abreNaTelaPequena() {
        // Only meaningful on the small scaled screen, so it skips unless the environment names
        // that screen.
        if (qEnvironmentVariable("SPEDFISCAL_TELA_TESTE") != "1366x768")
            QSKIP("only under the small-screen test (SPEDFISCAL_TELA_TESTE=1366x768, QT_SCALE_FACTOR=1.5)");
        const QScreen* tela = QGuiApplication::primaryScreen();
        QVERIFY(tela);
        // 1366 / 1.5 ≈ 910 and 768 / 1.5 = 512, so the logical screen is under 920 × 520.
        QVERIFY(tela->geometry().width() < 920 && tela->geometry().height() < 520);
        JanelaTeste j;
        auto& f = j.frm();
        const QRect area = tela->availableGeometry();
        // The whole frame, title bar included, must lie inside the available area. The message
        // gives both sizes on failure.
        QVERIFY2(area.contains(f.frameGeometry()), qPrintable(QString("janela %1,%2 %3x%4 fora da área %5x%6")
                                                                  .arg(f.frameGeometry().x())
                                                                  .arg(f.frameGeometry().y())
                                                                  .arg(f.frameGeometry().width())
                                                                  .arg(f.frameGeometry().height())
                                                                  .arg(area.width())
                                                                  .arg(area.height())));
        QVERIFY(f.menuBar()->isVisible());
        // No part of the form is wider than the window.
        QVERIFY(f.centralWidget()->width() >=
                qobject_cast<QScrollArea*>(f.centralWidget())->widget()->width());
        // The file field's rectangle is mapped into window coordinates and must lie wholly inside
        // the window. On failure the message includes the form's minimum size hint.
        const QRect campo(f.edArquivo->mapTo(&f, QPoint(0, 0)), f.edArquivo->size());
        QVERIFY2(f.rect().contains(campo),
                 qPrintable(QString("campo %1,%2 %3x%4 na janela %5x%6; formulário %7x%8")
                                .arg(campo.x())
                                .arg(campo.y())
                                .arg(campo.width())
                                .arg(campo.height())
                                .arg(f.width())
                                .arg(f.height())
                                .arg(f.centralWidget()->minimumSizeHint().width())
                                .arg(f.centralWidget()->minimumSizeHint().height())));
        // Even on this screen each list keeps at least 48 pixels of height.
        QVERIFY(f.meErros->height() >= 48);
        QVERIFY(f.meArquivo->height() >= 48);
        Fotografa(&f, "principal-1366x768-150");
    }

    void capturaInicial() {
        JanelaTeste j;
        Fotografa(&j.frm(), "principal-inicio");
        // The second window has no Conexao.ini, so it shows the start-up state with the panels
        // disabled.
        JanelaTeste sem(JanelaTeste::Opcoes{.conexao = std::nullopt});
        Fotografa(&sem.frm(), "principal-sem-conexao");
    }
};

// Returns a new test object owned by the caller.
std::unique_ptr<QObject> CriaTesteJanelaPrincipal() {
    return std::make_unique<TesteJanelaPrincipal>();
}

#include "JanelaPrincipalTest.moc"
