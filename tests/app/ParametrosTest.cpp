// The company parameters window against the test server: loading the first
// company, a list whose first entry has no company code, upper case, saving
// only what changed, closing without saving, the IBGE code of the city, the
// look-up lists, the path button, switching companies and a failing save;
// and its menu entry in the main window.
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "Apoio.h"
#include "BasesTeste.h"
#include "app/TPainel.h"
#include "app/TfrmSpedParametros.h"

using namespace teste;

namespace {

// The database these tests create and drop. Each helper below opens its own connection to it, so
// every check reads the table as the server holds it, not through the window.
const std::string Base = "oruz_gui_parametros";

// Two companies with their cities, districts and accountants.
void CriaBase() {
    // Builds Base from the base named by SPEDFISCAL_DB_NAME (oruz_test when it is unset), naming
    // the four tables that the inserts below fill.
    CopiaBase(Ambiente("SPEDFISCAL_DB_NAME", "oruz_test"), Base, false,
              {"empresa", "bairro", "cidade", "cliente"});
    db::Conexao c;
    c.abre(ConfiguracaoServidor(Base));
    // Three cities, each with the sigla that the window shows as its IBGE code. Brasília is the
    // only one outside SP.
    Executa(c, "INSERT INTO cidade (codigo, nome, uf, sigla) VALUES (1, 'São Paulo', 'SP', '3550308'), "
               "(2, 'Santo André', 'SP', '3547809'), (3, 'Brasília', 'DF', '5300108')");
    // Districts belong to a company: 1 and 2 to company 3, and 3 to company 7. So company 3's
    // district list has two entries, and company 7's has only "Asa Sul".
    Executa(c, "INSERT INTO bairro (codigo, empresa, nome, cidade) VALUES (1, 3, 'Ipiranga', 1), "
               "(2, 3, 'Centro', 2), (3, 7, 'Asa Sul', 3)");
    // Accountant 2 has no razão, only a fantasia. The window is expected to list it as "Escritório
    // Zeta", so the list falls back to the fantasia when razão is NULL.
    Executa(c, "INSERT INTO cliente (codigo, empresa, razao, fantasia) VALUES (1, 3, 'Contábil Alfa Ltda', "
               "NULL), (2, 3, NULL, 'Escritório Zeta'), (3, 7, 'Contábil Beta Ltda', NULL)");
    // Company 3 fills every column the checks read. Company 7 leaves cpf, email, the path, regiao
    // and contato NULL. Regiao and contato have no control in the window, which lets
    // gravaSomenteOQueMudou check that a save leaves untouched columns as they were.
    Executa(c,
            "INSERT INTO empresa (codigo, nome, razao, fantasia, cnpj, cpf, ie, fone, cep, rua, numero, "
            "complemento, bairro, cidade, email, codigo_contador, caminho_spedfiscal, regiao, contato) "
            "VALUES (3, 'Alfa', 'Alfa Indústria Ltda', 'Alfa', '47.321.865/0001-13', NULL, '145923075120', "
            "'(11) 2063-4410', '04203-001', 'Rua Bom Pastor', 1500, NULL, 1, 1, 'fiscal@alfa.com.br', 1, "
            "'/opt/sped/SpedEFD', 4, 'Conceição'), "
            "(7, 'Beta', 'Beta Comércio Ltda', 'Beta', '26.481.593/0001-49', NULL, '0734567800120', "
            "'(61) 3321-4400', '70040-010', 'SBS Quadra 2', 12, 'Sala 3', 3, 3, NULL, 3, NULL, NULL, NULL)");
}

// A value of company `codigo`; nullopt for NULL.
std::optional<QString> Coluna(const std::string& coluna, int codigo = 3) {
    // A fresh connection for each call, so the value is read from the server after the window's
    // save.
    db::Conexao c;
    c.abre(ConfiguracaoServidor(Base));
    // The column name is put into the SQL text as given. The code defaults to 3, the company that
    // the window loads first.
    return Le(c, "SELECT " + coluna + " FROM empresa WHERE codigo = " + std::to_string(codigo));
}

// Runs one statement on its own connection. The tests use it both to reset rows and to change a
// row behind the open window, as another user would.
void Altera(const std::string& sql) {
    db::Conexao c;
    c.abre(ConfiguracaoServidor(Base));
    Executa(c, sql);
}

// The main window on the parameters' database, and its parameters window
// shown (not modally, so that the test drives it).
struct Parametros {
    // Opens the test main window on Base and binds p to the parameters window that j owns.
    // AoMostrar loads the company list and the first company's row. Show and the exposure wait
    // then follow, so that focus and key events reach the controls.
    Parametros() : j(JanelaTeste::Opcoes{.conexao = ConfiguracaoServidor(Base)}), p(*j.janelas.parametros) {
        p.AoMostrar();
        p.show();
        // The result is dropped. A window that is never exposed makes the later focus checks fail
        // instead.
        static_cast<void>(QTest::qWaitForWindowExposed(&p));
    }
    // j is declared before p, so j is built first and p can bind to a window j already holds.
    // Swapping the two members would bind p through an unbuilt object.
    JanelaTeste j;
    app::TfrmSpedParametros& p;
};

// The user picks the entry shown as `texto` in a look-up list.
void Escolhe(QComboBox* lista, const QString& texto) {
    // findText matches the whole displayed text, e.g. "Brasília - DF", not the city code.
    const int i = lista->findText(texto);
    // A missing entry fails the running test with the text as its message. QVERIFY2 returns only
    // from Escolhe, so the caller goes on.
    QVERIFY2(i >= 0, qPrintable(texto));
    lista->setCurrentIndex(i);
    // setCurrentIndex does not emit activated, which Qt sends only for a user's choice. Emitting
    // it makes the window react as it would to a click.
    emit lista->activated(i);
}

} // namespace

// Each slot builds its own windows on the rows that init resets. initTestCase creates the base
// once, and cleanupTestCase drops it.
class TesteParametros : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // The application is set up before anything checks the server or builds windows.
        app::IniciaAplicacao(*qApp);
        EXIGE_SERVIDOR(Ambiente("SPEDFISCAL_DB_NAME", "oruz_test"));
        CriaBase();
    }
    void cleanupTestCase() {
        // The base is dropped only when the server can be reached, so an unreachable server does
        // not turn cleanup into a failure.
        if (!ServidorInacessivel(Base)) ApagaBase(Base);
    }
    void init() {
        EXIGE_SERVIDOR(Base);
        // Company 3 as CriaBase left it.
        Altera("UPDATE empresa SET razao = 'Alfa Indústria Ltda', fantasia = 'Alfa', email = "
               "'fiscal@alfa.com.br', bairro = 1, cidade = 1, codigo_contador = 1, caminho_spedfiscal = "
               "'/opt/sped/SpedEFD', numero = 1500 WHERE codigo = 3");
        // Company 7's razão is reset as well, so that trocaDeEmpresa finds "Beta Comércio Ltda"
        // when it switches to it.
        Altera("UPDATE empresa SET razao = 'Beta Comércio Ltda' WHERE codigo = 7");
    }

    void janelaETextos() {
        Parametros t;
        app::TfrmSpedParametros& p = t.p;
        QCOMPARE(p.windowTitle(), QString("Parâmetros da Empresa"));
        // isModal holds even though the fixture calls show rather than exec, so the modal flag is
        // a property set on the window itself.
        QVERIFY(p.isModal());
        QCOMPARE(p.pnlEmpresa->Titulo()->text(),
                 QString("1 - Selecione a Empresa de Geração do SPED Fiscal"));
        QCOMPARE(p.pnlParametros->Titulo()->text(),
                 QString("2 - Informe os Dados da Empresa para Geração do SPED Fiscal"));
        QCOMPARE(p.btSalvarParametros->text(), QString("Salvar Parâmetros e Sair"));
        QCOMPARE(p.sbCaminhoSped->text(), QString("..."));
        QCOMPARE(p.lbAviso->text(), QString("* Todos os campos devem ser informados"));
        // Each control with its label, in tab order.
        const std::pair<QWidget*, QString> campos[] = {
            {p.dbRazao, "Razão Social"},
            {p.dbFantasia, "Fantasia"},
            {p.dbCNPJ, "CNPJ"},
            {p.dbIE, "Inscrição Estadrual"},
            {p.dbCPF, "CPF"},
            {p.dbFone, "Fone"},
            {p.dbCEP, "CEP"},
            {p.dbRua, "Logradouro"},
            {p.dbNumero, "Número"},
            {p.dbComplemento, "Complemento"},
            {p.dbBairro, "Bairro"},
            {p.dbCidade, "Cidade"},
            {p.cbSiglaCidade, "Cód. IBGE"},
            {p.dbEmail, "Email"},
            {p.dbCodigoContador, "Contador"},
            {p.dbCaminhoSpedFiscal, "Local de Instalação do SPED Fiscal"}};
        // For each control, the loop finds the label whose buddy it is, then checks the label's
        // text and that focus goes straight from the previous control to this one. A control
        // without a label fails with the expected label text as the message.
        QWidget* anterior = nullptr;
        for (const auto& [controle, rotulo] : campos) {
            QLabel* achado = nullptr;
            for (QLabel* l : p.findChildren<QLabel*>())
                if (l->buddy() == controle) achado = l;
            QVERIFY2(achado, qPrintable(rotulo));
            QCOMPARE(achado->text(), rotulo);
            // nextInFocusChain must be exactly the next control in the list, e.g. Bairro, then
            // Cidade, then Cód. IBGE, with no other widget between them.
            if (anterior) QCOMPARE(anterior->nextInFocusChain(), controle);
            anterior = controle;
        }
        // These lengths bound what typing can enter. 9 for the CEP fits the masked form
        // "04203-001".
        QCOMPARE(p.dbRazao->maxLength(), 200);
        QCOMPARE(p.dbCEP->maxLength(), 9);
        QCOMPARE(p.dbEmail->maxLength(), 100);
        QCOMPARE(p.dbCaminhoSpedFiscal->maxLength(), 255);
        QCOMPARE(p.dbCNPJ->maxLength(), 20);
        // Reached only when every check above passed, since a failed QCOMPARE returns from the
        // slot.
        Fotografa(&p, "parametros");
    }

    void carregaAPrimeiraEmpresa() {
        Parametros t;
        app::TfrmSpedParametros& p = t.p;
        // Each company is listed as its code, " - " and its name in upper case. The first entry is
        // selected and its row loaded on showing.
        QCOMPARE(p.dbEmpresa->count(), 2);
        QCOMPARE(p.dbEmpresa->itemText(0), QString("3 - ALFA"));
        QCOMPARE(p.dbEmpresa->itemText(1), QString("7 - BETA"));
        QCOMPARE(p.dbEmpresa->currentIndex(), 0);
        QCOMPARE(p.Empresa(), 3);
        QCOMPARE(p.dbRazao->text(), QString("Alfa Indústria Ltda"));
        QCOMPARE(p.dbCNPJ->text(), QString("47.321.865/0001-13"));
        // The NULL cpf shows as empty text, and the integer numero as "1500".
        QCOMPARE(p.dbCPF->text(), QString());
        QCOMPARE(p.dbNumero->text(), QString("1500"));
        QCOMPARE(p.dbEmail->text(), QString("fiscal@alfa.com.br"));
        QCOMPARE(p.dbCaminhoSpedFiscal->text(), QString("/opt/sped/SpedEFD"));
        // Look-ups: the company's districts and accountants, every city.
        QCOMPARE(p.dbBairro->count(), 2);
        // The district and accountant lists hold only company 3's two entries each, while the city
        // list holds all three cities.
        QCOMPARE(p.dbBairro->currentText(), QString("Ipiranga"));
        QCOMPARE(p.dbCidade->count(), 3);
        QCOMPARE(p.dbCidade->currentText(), QString("São Paulo - SP"));
        // The IBGE combo follows the city and is disabled, so it changes only through the city.
        QCOMPARE(p.cbSiglaCidade->currentText(), QString("3550308"));
        QCOMPARE(p.dbCodigoContador->count(), 2);
        QCOMPARE(p.dbCodigoContador->currentText(), QString("Contábil Alfa Ltda"));
        QCOMPARE(p.dbCodigoContador->itemText(1), QString("Escritório Zeta"));
        QVERIFY(p.dbRazao->isEnabled());
        QVERIFY(p.sbCaminhoSped->isEnabled());
        QVERIFY(!p.cbSiglaCidade->isEnabled());
        // Parametros() is the window's dataset. After loading it is open on the row, but not in
        // edit mode until a control changes.
        QVERIFY(p.Parametros().aberto());
        QVERIFY(!p.Parametros().editando());
    }

    // Both rows give a first company whose code reads as 0: in one the code is the number 0
    // itself, in the other it is text that does not convert to a number. The table has only the
    // four columns used here.
    void primeiraEntradaSemCodigoDeEmpresa_data() {
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("linhas");
        QTest::addColumn<QString>("primeira");
        QTest::newRow("code 0") << "codigo INT PRIMARY KEY, nome VARCHAR(50), razao VARCHAR(200), "
                                   "caminho_spedfiscal VARCHAR(255)"
                                << "(0, 'Matriz', 'Matriz Ltda'), (4, 'Filial', 'Filial Ltda')"
                                << "0 - MATRIZ";
        QTest::newRow("text that is not a number")
            << "codigo VARCHAR(10) PRIMARY KEY, nome VARCHAR(50), razao VARCHAR(200), caminho_spedfiscal "
               "VARCHAR(255)"
            << "('A1', 'Matriz', 'Matriz Ltda'), ('B2', 'Filial', 'Filial Ltda')"
            << "A1 - MATRIZ";
    }
    void primeiraEntradaSemCodigoDeEmpresa() {
        QFETCH(QString, tabela);
        QFETCH(QString, linhas);
        QFETCH(QString, primeira);
        // A separate base holding a bare empresa table, created and dropped by this test alone, so
        // Base stays as init left it.
        const std::string base = "oruz_gui_parametros_sem_codigo";
        {
            db::Conexao c;
            c.abre(ConfiguracaoServidor(Base));
            // Dropped first, so a base left by an earlier aborted run does not make CREATE fail.
            Executa(c, "DROP DATABASE IF EXISTS " + base);
            Executa(c, "CREATE DATABASE " + base);
            Executa(c, "CREATE TABLE " + base + ".empresa (" + tabela.toStdString() + ")");
            // Inserts only codigo, nome and razao, so caminho_spedfiscal is NULL in both rows.
            Executa(c,
                    "INSERT INTO " + base + ".empresa (codigo, nome, razao) VALUES " + linhas.toStdString());
        }
        // Built directly rather than through Parametros, because that fixture is bound to Base.
        JanelaTeste j(JanelaTeste::Opcoes{.conexao = ConfiguracaoServidor(base)});
        app::TfrmSpedParametros& p = *j.janelas.parametros;
        p.AoMostrar();
        // Loading such a list raises no message.
        QCOMPARE(j.mensagens.Textos(), QStringList{});
        QCOMPARE(p.dbEmpresa->itemText(0), primeira);
        QCOMPARE(p.dbEmpresa->currentIndex(), 0);
        // With the code read as 0, no company is loaded. The panel is disabled and the dataset
        // closed, and the razão stays empty even though the row exists.
        QCOMPARE(p.Empresa(), 0);
        QVERIFY(PainelHabilitado(p.pnlParametros, false));
        QVERIFY(!p.Parametros().aberto());
        QCOMPARE(p.dbRazao->text(), QString());
        // Nothing to save: the window just closes.
        p.show();
        // With nothing open to save, SalvaESai returns true and hides the window.
        QVERIFY(p.SalvaESai());
        QVERIFY(!p.isVisible());
        // Reached only when every check passed. Otherwise the base stays until the DROP IF EXISTS
        // of a later run.
        ApagaBase(base);
    }

    void emailDigitadoEmMinusculasGravadoEmMaiusculas() {
        Parametros t;
        app::TfrmSpedParametros& p = t.p;
        p.dbEmail->clear();
        // keyClicks sends one key event per character, so the upper-casing happens while typing,
        // not on save.
        QTest::keyClicks(p.dbEmail, "contabil@alfa.com.br");
        QCOMPARE(p.dbEmail->text(), QString("CONTABIL@ALFA.COM.BR"));
        // Typed into the middle: the letters read from the table stay.
        QCOMPARE(p.dbRazao->text(), QString("Alfa Indústria Ltda"));
        // Position 4 is just after "Alfa", so the new letter lands there and the cursor moves past
        // it to 5, not to the end.
        p.dbRazao->setCursorPosition(4);
        QTest::keyClicks(p.dbRazao, "a");
        QCOMPARE(p.dbRazao->text(), QString("AlfaA Indústria Ltda"));
        QCOMPARE(p.dbRazao->cursorPosition(), 5);
        // At position 0 the typed letter goes in front: "AAlfaA Indústria Ltda".
        p.dbRazao->setCursorPosition(0);
        QTest::keyClicks(p.dbRazao, "a");
        QCOMPARE(p.dbRazao->text(), QString("AAlfaA Indústria Ltda"));
        // Pasted over a selection.
        QGuiApplication::clipboard()->setText("ramal b");
        p.dbFone->selectAll();
        // A paste goes through the same conversion: "ramal b" from the clipboard replaces the
        // selected phone as "RAMAL B".
        QTest::keyClick(p.dbFone, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(p.dbFone->text(), QString("RAMAL B"));
        DigitaTexto(p.dbComplemento, "galpão 2");
        // Non-ASCII letters are raised as well: "ã" becomes "Ã".
        QCOMPARE(p.dbComplemento->text(), QString("GALPÃO 2"));
        // Any of these edits puts the dataset in edit mode, and SalvaESai saves it before closing.
        QVERIFY(p.Parametros().editando());
        QVERIFY(p.SalvaESai());
        QVERIFY(!p.isVisible());
        QCOMPARE(Coluna("email"), std::optional<QString>("CONTABIL@ALFA.COM.BR"));
        QCOMPARE(Coluna("complemento"), std::optional<QString>("GALPÃO 2"));
        QCOMPARE(Coluna("razao"), std::optional<QString>("AAlfaA Indústria Ltda"));
        QCOMPARE(Coluna("fone"), std::optional<QString>("RAMAL B"));
        // A save that succeeds shows no message.
        QCOMPARE(t.j.mensagens.Textos(), QStringList{});
    }

    void gravaSomenteOQueMudou() {
        Parametros t;
        app::TfrmSpedParametros& p = t.p;
        // Another user changes the company meanwhile; only the razão social
        // is changed here.
        Altera("UPDATE empresa SET fantasia = 'Alfa Nova', email = 'outro@alfa.com.br' WHERE codigo = 3");
        // By now fantasia and email were changed behind the window, which still shows their old
        // values.
        p.dbRazao->selectAll();
        // DigitaTexto replaces the selection, so "alfa móveis ltda" ends up as "ALFA MÓVEIS LTDA".
        DigitaTexto(p.dbRazao, "alfa móveis ltda");
        // Typed and put back as it was: not a change.
        QTest::keyClick(p.dbFantasia, Qt::Key_End);
        // X and then Backspace leave fantasia as loaded, "Alfa".
        QTest::keyClicks(p.dbFantasia, "X");
        QTest::keyClick(p.dbFantasia, Qt::Key_Backspace);
        QCOMPARE(p.Parametros().alterados(), std::vector<std::string>{});
        QVERIFY(p.SalvaESai());
        // Only razão is written. Fantasia and email keep the other user's values, and numero,
        // contato and cpf stay as inserted.
        QCOMPARE(Coluna("razao"), std::optional<QString>("ALFA MÓVEIS LTDA"));
        QCOMPARE(Coluna("fantasia"), std::optional<QString>("Alfa Nova"));
        QCOMPARE(Coluna("email"), std::optional<QString>("outro@alfa.com.br"));
        QCOMPARE(Coluna("numero"), std::optional<QString>("1500"));
        QCOMPARE(Coluna("contato"), std::optional<QString>("Conceição"));
        // nullopt means NULL, so cpf is still NULL rather than an empty text.
        QCOMPARE(Coluna("cpf"), std::nullopt);
    }

    void salvarSemMudancaNadaGrava() {
        Parametros t;
        app::TfrmSpedParametros& p = t.p;
        // Another connection changes the row after the window has loaded it.
        Altera("UPDATE empresa SET razao = 'Mudada por outro' WHERE codigo = 3");
        // With no edit, the save writes nothing, so the other user's razão survives. The window
        // still closes.
        QVERIFY(p.SalvaESai());
        QVERIFY(!p.isVisible());
        QCOMPARE(Coluna("razao"), std::optional<QString>("Mudada por outro"));
        QCOMPARE(t.j.mensagens.Textos(), QStringList{});
    }

    void fecharDescartaAsEdicoes() {
        Parametros t;
        app::TfrmSpedParametros& p = t.p;
        p.dbRazao->selectAll();
        QTest::keyClicks(p.dbRazao, "nao gravar");
        // Escolhe emits activated, so the city change counts as the user's and puts the dataset in
        // edit mode.
        Escolhe(p.dbCidade, "Brasília - DF");
        // Esc does not close the window; the close box does.
        QTest::keyClick(&p, Qt::Key_Escape);
        QVERIFY(p.isVisible());
        // Closing discards the edits: the dataset is closed and the table keeps razão and city 1,
        // read back as the text "1".
        p.close();
        QVERIFY(!p.isVisible());
        QVERIFY(!p.Parametros().aberto());
        QCOMPARE(Coluna("razao"), std::optional<QString>("Alfa Indústria Ltda"));
        QCOMPARE(Coluna("cidade"), std::optional<QString>("1"));
        // Shown again: the row as the table has it.
        p.AoMostrar();
        // AoMostrar reloads the row, so the discarded edits do not reappear in the controls.
        QCOMPARE(p.dbRazao->text(), QString("Alfa Indústria Ltda"));
        QCOMPARE(p.dbCidade->currentText(), QString("São Paulo - SP"));
    }

    void codigoIbgeSegueACidade() {
        Parametros t;
        app::TfrmSpedParametros& p = t.p;
        // Each pair is a city as listed and the sigla the IBGE combo must then show. Each step
        // picks a different city from the one before, starting from São Paulo.
        const std::pair<QString, QString> cidades[] = {
            {"Brasília - DF", "5300108"}, {"Santo André - SP", "3547809"}, {"São Paulo - SP", "3550308"}};
        for (const auto& [cidade, sigla] : cidades) {
            Escolhe(p.dbCidade, cidade);
            QCOMPARE(p.cbSiglaCidade->currentText(), sigla);
            QVERIFY(!p.cbSiglaCidade->isEnabled());
        }
        // By the keyboard as well.
        p.dbCidade->setFocus();
        // From São Paulo, Up moves to the entry before it, Santo André. A keyboard move updates
        // the IBGE code just as a choice does.
        QTest::keyClick(p.dbCidade, Qt::Key_Up);
        QCOMPARE(p.dbCidade->currentText(), QString("Santo André - SP"));
        QCOMPARE(p.cbSiglaCidade->currentText(), QString("3547809"));
        QVERIFY(p.SalvaESai());
        // The city is saved as its code, 2 for Santo André.
        QCOMPARE(Coluna("cidade"), std::optional<QString>("2"));
    }

    void deleteLimpaAsListas() {
        Parametros t;
        app::TfrmSpedParametros& p = t.p;
        // Delete clears each look-up list to index -1. Clearing the city clears the IBGE code with
        // it.
        for (QComboBox* lista : {p.dbBairro, p.dbCidade, p.dbCodigoContador}) {
            lista->setFocus();
            QTest::keyClick(lista, Qt::Key_Delete);
            QCOMPARE(lista->currentIndex(), -1);
        }
        QCOMPARE(p.cbSiglaCidade->currentIndex(), -1);
        // The file needs them: the save is refused, naming the first.
        QVERIFY(!p.SalvaESai());
        QCOMPARE(t.j.mensagens.Textos(),
                 QStringList{"Informe o campo \"Bairro\": o arquivo da EFD o exige."});
        QVERIFY(p.dbBairro->hasFocus());
        QCOMPARE(Coluna("bairro"), std::optional<QString>("1"));
        QCOMPARE(Coluna("cidade"), std::optional<QString>("1"));
    }

    // Data that the file's rules reject is refused where it is typed: the
    // message names the field, which keeps the focus, and nothing is written.
    void camposRecusados_data() {
        // Each row holds a QLineEdit's object name, the text typed after clearing it, and the
        // exact error expected.
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("razão vazia") << "dbRazao"
                                     << ""
                                     << "Informe o campo \"Razão Social\": o arquivo da EFD o exige.";
        // Two spaces count as empty.
        QTest::newRow("fantasia vazia") << "dbFantasia"
                                        << "  "
                                        << "Informe o campo \"Fantasia\": o arquivo da EFD o exige.";
        // Differs from the stored CNPJ only in its last character.
        QTest::newRow("CNPJ com DV errado")
            << "dbCNPJ"
            << "47.321.865/0001-14"
            << "CNPJ \"47.321.865/0001-14\" inválido: confira os dígitos verificadores.";
        // Thirteen digits without punctuation. A wrong length gets the same message as a wrong
        // check digit.
        QTest::newRow("CNPJ curto") << "dbCNPJ"
                                    << "4732186500011"
                                    << "CNPJ \"4732186500011\" inválido: confira os dígitos verificadores.";
        // Differs from the stored IE only in its last digit, and is checked against SP, the state
        // of company 3's city.
        QTest::newRow("IE inválida para SP") << "dbIE"
                                             << "145923075121"
                                             << "Inscrição Estadual \"145923075121\" inválida para SP: "
                                                "confira o número e os dígitos verificadores.";
        QTest::newRow("IE vazia") << "dbIE"
                                  << ""
                                  << "Informe o campo \"Inscrição Estadual\": o arquivo da EFD o exige.";
        QTest::newRow("CPF com DV errado")
            << "dbCPF"
            << "274.859.163-18"
            << "CPF \"274.859.163-18\" inválido: confira os dígitos verificadores.";
        // A short CEP and one from another state get the same message. "70040-010" is company 7's
        // CEP, in DF.
        QTest::newRow("CEP de 3 dígitos")
            << "dbCEP"
            << "042"
            << "CEP \"042\" inválido para SP: informe os 8 dígitos do CEP do endereço.";
        QTest::newRow("CEP de outro estado")
            << "dbCEP"
            << "70040-010"
            << "CEP \"70040-010\" inválido para SP: informe os 8 dígitos do CEP do endereço.";
        QTest::newRow("logradouro vazio") << "dbRua"
                                          << ""
                                          << "Informe o campo \"Logradouro\": o arquivo da EFD o exige.";
    }

    void camposRecusados() {
        QFETCH(QString, campo);
        QFETCH(QString, valor);
        QFETCH(QString, mensagem);
        Parametros t;
        app::TfrmSpedParametros& p = t.p;
        // Found by object name, so the data rows name the members as strings. A renamed object
        // fails QVERIFY here.
        auto* edit = p.findChild<QLineEdit*>(campo);
        QVERIFY(edit);
        // Select all and Delete clear the field. For the empty rows, keyClicks then adds nothing.
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, valor);
        // Another change that would otherwise be saved.
        p.dbEmail->setText("novo@alfa.com.br");
        // Focus moves away first, so the later focus check proves that the refusal brought it back
        // to the field.
        p.btSalvarParametros->setFocus();
        QVERIFY(!p.SalvaESai());
        QVERIFY(p.isVisible());
        QCOMPARE(t.j.mensagens.Textos(), QStringList{mensagem});
        // The refusal is shown as an error, not as a question.
        QCOMPARE(t.j.mensagens.lista[0].tipo, app::TTipoMensagem::Erro);
        QVERIFY2(edit->hasFocus(), qPrintable(campo));
        QCOMPARE(Coluna("email"), std::optional<QString>("fiscal@alfa.com.br"));
        // A picture of a refused save is taken for this one row only.
        if (QTest::currentDataTag() == QByteArray("CEP de 3 dígitos")) Fotografa(&p, "parametros-recusado");
    }

    // A company without a CNPJ may have a CPF instead, and "ISENTO" is
    // accepted as its registration.
    void cpfSemCnpjEIsento() {
        Parametros t;
        app::TfrmSpedParametros& p = t.p;
        // Clears first, so an empty text leaves the field empty.
        const auto digita = [](QLineEdit* e, const QString& texto) {
            e->selectAll();
            QTest::keyClick(e, Qt::Key_Delete);
            QTest::keyClicks(e, texto);
        };
        // The CNPJ is emptied, a CPF is given, and the IE is typed as "isento", which the field
        // raises to "ISENTO".
        digita(p.dbCNPJ, "");
        digita(p.dbCPF, "274.859.163-19");
        digita(p.dbIE, "isento");
        // On failure, the window's messages are the failure text.
        QVERIFY2(p.SalvaESai(), qPrintable(t.j.mensagens.Textos().join('\n')));
        // value_or turns NULL into "(NULL)", so a NULL shows plainly in a failed comparison.
        QCOMPARE(Coluna("cpf").value_or("(NULL)"), QString("274.859.163-19"));
        QCOMPARE(Coluna("ie").value_or("(NULL)"), QString("ISENTO"));
    }

    void botaoDoCaminho() {
        Parametros t;
        app::TfrmSpedParametros& p = t.p;
        // Cancelled: nothing changes.
        t.j.proximoPrograma.clear();
        QTest::mouseClick(p.sbCaminhoSped, Qt::LeftButton);
        // The dialog opens at the current path. Cancelling leaves the dataset out of edit mode.
        QCOMPARE(t.j.atualNoDialogo, QString("/opt/sped/SpedEFD"));
        QVERIFY(!p.Parametros().editando());
        // Chosen: the name as chosen, in the row.
        t.j.proximoPrograma = "/opt/Receita/SpedEFD/bin/SpedEFD";
        // The chosen name is written into the path field unchanged in case and puts the dataset in
        // edit mode.
        QTest::mouseClick(p.sbCaminhoSped, Qt::LeftButton);
        QCOMPARE(p.dbCaminhoSpedFiscal->text(), t.j.proximoPrograma);
        QVERIFY(p.Parametros().editando());
#ifndef Q_OS_WIN
        // Typed: file names are case-sensitive here, the path stays as typed.
        QTest::keyClicks(p.dbCaminhoSpedFiscal, "2");
        // Unlike the other text fields, the path is not raised to upper case. This part is built
        // only when not on Windows.
        QCOMPARE(p.dbCaminhoSpedFiscal->text(), t.j.proximoPrograma + "2");
        // proximoPrograma then holds the value expected in the table on both builds.
        t.j.proximoPrograma += "2";
#endif
        QVERIFY(p.SalvaESai());
        QCOMPARE(Coluna("caminho_spedfiscal"), std::optional<QString>(t.j.proximoPrograma));
    }

    void trocaDeEmpresa_data() {
        // The answer given to the question, the company loaded afterwards, and the razão company 3
        // holds in the table.
        QTest::addColumn<int>("resposta");
        QTest::addColumn<int>("empresaCarregada");
        QTest::addColumn<QString>("razaoGravada");
        QTest::newRow("Sim: saved, then the other company")
            << int(QMessageBox::Yes) << 7 << "EDITADA ANTES DA TROCA";
        QTest::newRow("Não: discarded, then the other company")
            << int(QMessageBox::No) << 7 << "Alfa Indústria Ltda";
        QTest::newRow("Cancelar: the company and its edits stay")
            << int(QMessageBox::Cancel) << 3 << "Alfa Indústria Ltda";
    }
    void trocaDeEmpresa() {
        QFETCH(int, resposta);
        QFETCH(int, empresaCarregada);
        QFETCH(QString, razaoGravada);
        Parametros t;
        app::TfrmSpedParametros& p = t.p;
        // Without edits the other company just loads.
        p.dbEmpresa->setCurrentIndex(1);
        QCOMPARE(p.Empresa(), 7);
        QCOMPARE(p.dbRazao->text(), QString("Beta Comércio Ltda"));
        QCOMPARE(p.dbBairro->currentText(), QString("Asa Sul"));
        QCOMPARE(p.dbCodigoContador->currentText(), QString("Contábil Beta Ltda"));
        QCOMPARE(t.j.mensagens.Textos(), QStringList{});
        p.dbEmpresa->setCurrentIndex(0);
        QCOMPARE(p.Empresa(), 3);

        p.dbRazao->selectAll();
        QTest::keyClicks(p.dbRazao, "editada antes da troca");
        // Set before the switch, because the question is asked inside setCurrentIndex.
        t.j.mensagens.resposta = static_cast<QMessageBox::StandardButton>(resposta);
        p.dbEmpresa->setCurrentIndex(1);
        // Exactly one question, naming the company as it is listed.
        QCOMPARE(t.j.mensagens.lista.size(), 1u);
        QCOMPARE(t.j.mensagens.lista[0].tipo, app::TTipoMensagem::Pergunta);
        QCOMPARE(t.j.mensagens.lista[0].texto,
                 QString("Os dados da empresa 3 - ALFA foram alterados e não foram salvos.\n\n"
                         "Deseja salvá-los antes de trocar de empresa?"));
        // Yes saves and then loads 7, No discards and loads 7, and Cancel puts the combo back on 3
        // and keeps the edits.
        QCOMPARE(p.Empresa(), empresaCarregada);
        QCOMPARE(p.dbEmpresa->currentText(),
                 empresaCarregada == 3 ? QString("3 - ALFA") : QString("7 - BETA"));
        QCOMPARE(Coluna("razao"), std::optional<QString>(razaoGravada));
        if (empresaCarregada == 3) {
            QCOMPARE(p.dbRazao->text(), QString("EDITADA ANTES DA TROCA"));
            QVERIFY(p.Parametros().editando());
        } else {
            QCOMPARE(p.dbRazao->text(), QString("Beta Comércio Ltda"));
            // Company 7 is never written by the switch.
            QCOMPARE(Coluna("razao", 7), std::optional<QString>("Beta Comércio Ltda"));
        }
    }

    void falhaAoGravarMantemAJanelaEAsEdicoes() {
        Parametros t;
        app::TfrmSpedParametros& p = t.p;
        // The table refuses the change.
        Altera("CREATE TRIGGER empresa_bloqueada BEFORE UPDATE ON empresa FOR EACH ROW "
               "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Empresa bloqueada para alteração'");
        // From here the trigger makes every update on empresa fail with its message text.
        p.dbRazao->selectAll();
        QTest::keyClicks(p.dbRazao, "nova razao");
        // The result is kept and the trigger dropped before any check, since a failed QVERIFY
        // returns and would leave the trigger blocking later tests.
        const bool fechou = p.SalvaESai();
        Altera("DROP TRIGGER empresa_bloqueada");
        QVERIFY(!fechou);
        QVERIFY(p.isVisible());
        QCOMPARE(t.j.mensagens.lista.size(), 1u);
        QCOMPARE(t.j.mensagens.lista[0].tipo, app::TTipoMensagem::Erro);
        // The server's message text is shown as it is.
        QCOMPARE(t.j.mensagens.lista[0].texto, QString("Empresa bloqueada para alteração"));
        // Still in edit mode with the upper-cased text, so a second save can write it.
        QVERIFY(p.Parametros().editando());
        QCOMPARE(p.dbRazao->text(), QString("NOVA RAZAO"));
        // Saved once the table takes it.
        QVERIFY(p.SalvaESai());
        QCOMPARE(Coluna("razao"), std::optional<QString>("NOVA RAZAO"));
    }

    void menuParametrosDaJanelaPrincipal() {
        JanelaTeste j(JanelaTeste::Opcoes{.conexao = ConfiguracaoServidor(Base)});
        app::TfrmSpedFiscal& f = j.frm();
        QVERIFY(f.acParametros->isEnabled());
        // The main window hands out the same parameters window it parents.
        QCOMPARE(f.JanelaParametros(), j.janelas.parametros);
        QCOMPARE(j.janelas.parametros->parent(), &f);
        f.cbEmpresa->setCurrentIndex(0);
        // Launches the program at the selected company's path. j.abertos records each launch.
        f.AbreProgramaSped();
        QCOMPARE(j.abertos, QStringList{"/opt/sped/SpedEFD"});

        // F11: the window modally; a new path saved there is the one
        // launched afterwards, and the combo keeps its company.
        bool modal = false;
        // A zero-delay timer runs inside the modal loop that F11 starts, where the window is the
        // active modal widget. If there is none, it returns and leaves modal false.
        QTimer::singleShot(0, this, [&] {
            auto* p = qobject_cast<app::TfrmSpedParametros*>(QApplication::activeModalWidget());
            modal = p == j.janelas.parametros;
            if (!p) return;
            j.proximoPrograma = "/opt/novo/SpedEFD";
            // EscolheCaminho takes proximoPrograma as the dialog's answer. SalvaESai saves and
            // closes, ending the modal loop so that keyClick returns.
            p->EscolheCaminho();
            p->SalvaESai();
        });
        f.activateWindow();
        // F11 reaches the main window only once it is active.
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QTest::keyClick(&f, Qt::Key_F11);
        QVERIFY(modal);
        QVERIFY(!j.janelas.parametros->isVisible());
        QCOMPARE(f.cbEmpresa->currentText(), QString("3 - ALFA"));
        f.AbreProgramaSped();
        // The second launch uses the path just saved.
        QCOMPARE(j.abertos, (QStringList{"/opt/sped/SpedEFD", "/opt/novo/SpedEFD"}));
    }
};

// Hands the test object out as a QObject, to be run by whoever collects the tests.
std::unique_ptr<QObject> CriaTesteParametros() {
    return std::make_unique<TesteParametros>();
}

#include "ParametrosTest.moc"
