// The connection settings window: its fields, reading and saving Conexao.ini.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "Apoio.h"
#include "app/TPainel.h"

using namespace teste;

// Qt Test object for the connection settings window: QtTest runs its private slots as tests in
// declaration order, initTestCase first, and each slot named with _data supplies rows that run the
// same-named test once per row. Each test builds its window through JanelaTeste and reads what the
// window reported from j.mensagens.
class TesteConexao : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the first test of this class, so every window built below is made after
    // app::IniciaAplicacao has been given the application object.
    void initTestCase() { app::IniciaAplicacao(*qApp); }

    // Checks the fixed texts and the behaviour of the window: the panel's captions in order, the
    // password echo mode following the checkbox both ways, and a modal window without minimise or
    // maximise buttons.
    void controlesETextos() {
        JanelaTeste j(JanelaTeste::Opcoes{.mostra = false});
        app::TfrmSpedConexao& c = *j.janelas.conexao;
        QCOMPARE(c.windowTitle(), QString("Configuração de Conexão"));
        QCOMPARE(c.pnConexao->Titulo()->text(), QString("1 - Informe os Dados da Conexão"));
        QStringList rotulos;
        // Only labels that are direct children of the panel are collected, in child order, and the
        // panel's title is skipped. The list is therefore the six field captions followed by the
        // footnote, and a label moved into a nested widget would drop out of it.
        for (QLabel* l : c.pnConexao->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
            if (l != c.pnConexao->Titulo()) rotulos << l->text();
        QCOMPARE(rotulos, (QStringList{"Database", "Host Name", "Porta", "Protocolo", "Usuário", "Senha",
                                       "* Todos os campos devem ser informados"}));
        QCOMPARE(c.ckMostrarSenha->text(), QString("Mostrar Senha"));
        QCOMPARE(c.btSalvar->text(), QString("Salvar Conexão e Sair"));
        QCOMPARE(c.edSenha->echoMode(), QLineEdit::Password);
        // Checking and then unchecking shows the toggle works in both directions, not only once.
        c.ckMostrarSenha->setChecked(true);
        QCOMPARE(c.edSenha->echoMode(), QLineEdit::Normal);
        c.ckMostrarSenha->setChecked(false);
        QCOMPARE(c.edSenha->echoMode(), QLineEdit::Password);
        QVERIFY(c.isModal());
        // The window flags are tested bit by bit with a mask, so other flags set on the window do
        // not affect these checks.
        QVERIFY(!(c.windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(!(c.windowFlags() & Qt::WindowMinimizeButtonHint));
    }

    // With no connection given, the folder holds no Conexao.ini, which testarConexao also relies
    // on. LeArquivo therefore has nothing to read and must leave what was typed, password
    // included, as it is instead of clearing it.
    void semArquivoOsCamposFicamComoEstao() {
        JanelaTeste j(JanelaTeste::Opcoes{.conexao = std::nullopt, .mostra = false});
        app::TfrmSpedConexao& c = *j.janelas.conexao;
        c.edDatabase->setText("digitado");
        c.edSenha->setText("segredo");
        c.LeArquivo();
        QCOMPARE(c.edDatabase->text(), QString("digitado"));
        QCOMPARE(c.edSenha->text(), QString("segredo"));
    }

    // Three rows of user name and password. The password read back is a column of its own, though
    // it equals the one typed in every row. The long row builds "abc1" repeated 75 times, which is
    // 300 characters, and keeps the first 255, the largest length the save accepts.
    void salvaEReabre_data() {
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<QString>("senha");
        QTest::addColumn<QString>("senhaLida");
        QTest::newRow("letters and digits") << "sped"
                                            << "Senh4Forte2024"
                                            << "Senh4Forte2024";
        QTest::newRow("accented, blanks inside") << "joão"
                                                 << "pão de açúcar"
                                                 << "pão de açúcar";
        // 255 characters are kept; more are refused (foraDoQueOArquivoGuardaNaoGravaNada).
        const QString longa = QString("abc1").repeated(75).left(255);
        QTest::newRow("255 characters") << "u" << longa << longa;
    }
    // Saves into a Conexao.ini that already holds another section. It then checks the raw bytes,
    // the values read back through db::LeConfiguracaoConexao, and the fields refilled by
    // LeArquivo.
    void salvaEReabre() {
        QFETCH(QString, usuario);
        QFETCH(QString, senha);
        QFETCH(QString, senhaLida);
        JanelaTeste j(JanelaTeste::Opcoes{.conexao = std::nullopt, .mostra = false});
        app::TfrmSpedConexao& c = *j.janelas.conexao;
        // A section the window does not own, with CRLF line ends, is written first. This lets the
        // test show that the save keeps it and appends its own section after a blank line.
        GravaArquivo(j.Arquivo("Conexao.ini"), "[OUTRA]\r\nX=1\r\n");
        c.edDatabase->setText("oruz");
        c.edHostName->setText("servidor.local");
        c.edPorta->setText("3307");
        c.edProtocolo->setText("mysql-5");
        c.edUsuario->setText(usuario);
        c.edSenha->setText(senha);
        // SalvaESai returns true on success and leaves the dialog's result as Accepted, which is
        // how a caller of the modal window sees that the settings were saved.
        QVERIFY(c.SalvaESai());
        QCOMPARE(c.result(), int(QDialog::Accepted));

        const QByteArray bruto = LeArquivo(j.Arquivo("Conexao.ini"));
        // The prefix stops right after USUARIO= because the value that follows is scrambled and
        // has no fixed text. The keys must come in this order, each line ending in CRLF.
        QVERIFY(
            bruto.startsWith("[OUTRA]\r\nX=1\r\n\r\n[CONEXAO]\r\nDATABASE=oruz\r\nHOSTNAME=servidor.local\r\n"
                             "PORTA=3307\r\nPROTOCOLO=mysql-5\r\nUSUARIO="));
        // Scrambled: neither the user name nor the password are in the file.
        QVERIFY(!bruto.contains(senha.left(10).toUtf8()));
        // The key prefix is part of the search because a bare user name is too short to test
        // alone: "u" already occurs in "oruz", so only "USUARIO=u" can show a plain user name.
        QVERIFY(!bruto.contains(("USUARIO=" + usuario).toUtf8()));
        // Reading the file through the db layer proves that the scrambled password comes back as
        // typed and the port comes back as the integer 3307.
        const auto lida = db::LeConfiguracaoConexao(Caminho(j.Arquivo("Conexao.ini")));
        QVERIFY(lida);
        QCOMPARE(lida->porta, 3307);
        QCOMPARE(QString::fromStdString(lida->senha), senhaLida);

        // Shown again, the window holds what was typed.
        c.edUsuario->clear();
        c.edSenha->clear();
        c.edPorta->clear();
        // User, password and port were cleared first, so matching values can only come from the
        // file. The host, left as typed, must still equal what was saved.
        c.LeArquivo();
        QCOMPARE(c.edUsuario->text(), usuario);
        QCOMPARE(c.edSenha->text(), senhaLida);
        QCOMPARE(c.edPorta->text(), QString("3307"));
        QCOMPARE(c.edHostName->text(), QString("servidor.local"));
    }

    // The keys are read as texts; a missing port and protocol show the usual
    // 3306 and mysql-5.
    void chavesAusentesFicamVazias() {
        JanelaTeste j(JanelaTeste::Opcoes{.conexao = std::nullopt, .mostra = false});
        GravaArquivo(j.Arquivo("Conexao.ini"), "[CONEXAO]\r\nDATABASE=oruz\r\n");
        app::TfrmSpedConexao& c = *j.janelas.conexao;
        // The port is preset to 9 to show that, when a file is present, a missing PORTA key puts
        // 3306 in the field instead of keeping 9. This differs from the case with no file at all.
        c.edPorta->setText("9");
        c.LeArquivo();
        QCOMPARE(c.edDatabase->text(), QString("oruz"));
        QCOMPARE(c.edPorta->text(), QString("3306"));
        QCOMPARE(c.edProtocolo->text(), QString("mysql-5"));
        // A missing USUARIO key gives an empty field.
        QCOMPARE(c.edUsuario->text(), QString());
    }

    // "Testar conexão" tries the values typed, saves nothing, and says
    // whether it worked.
    void testarConexao() {
        EXIGE_SERVIDOR(Ambiente("SPEDFISCAL_DB_NAME", "oruz_test"));
        JanelaTeste j(JanelaTeste::Opcoes{.conexao = std::nullopt, .mostra = false});
        app::TfrmSpedConexao& c = *j.janelas.conexao;
        QCOMPARE(c.btTestar->text(), QString("Testar conexão"));
        // The test server's own settings are copied field by field into the edits, with the
        // protocol typed as mysql-5. Nothing is written to disk first.
        const db::ConfiguracaoConexao s = ConfiguracaoServidor();
        c.edDatabase->setText(QString::fromStdString(s.database));
        c.edHostName->setText(QString::fromStdString(s.hostname));
        c.edPorta->setText(QString::number(s.porta));
        c.edProtocolo->setText("mysql-5");
        c.edUsuario->setText(QString::fromStdString(s.usuario));
        c.edSenha->setText(QString::fromStdString(s.senha));
        // A test that works returns true and reports one Informacao message, and the file is still
        // absent afterwards, so testing never saves.
        QVERIFY(c.TestaConexao());
        QCOMPARE(j.mensagens.lista.size(), 1u);
        QCOMPARE(j.mensagens.lista[0].tipo, app::TTipoMensagem::Informacao);
        QVERIFY2(j.mensagens.lista[0].texto.contains("funcionou. Os dados ainda não foram salvos"),
                 qPrintable(j.mensagens.lista[0].texto));
        QVERIFY(!QFile::exists(j.Arquivo("Conexao.ini")));

        // Limpa empties the recorded messages, so the count below covers only the failing attempt.
        j.mensagens.Limpa();
        c.edSenha->setText("senha errada");
        QVERIFY(!c.TestaConexao());
        QCOMPARE(j.mensagens.lista.size(), 1u);
        QCOMPARE(j.mensagens.lista[0].tipo, app::TTipoMensagem::Erro);
        // The refusal starts with the name of the database tried.
        QVERIFY2(j.mensagens.lista[0].texto.startsWith("A conexão com " + QString::fromStdString(s.database)),
                 qPrintable(j.mensagens.lista[0].texto));
        // The wrong password that was typed must not appear in the message shown.
        QVERIFY(!j.mensagens.lista[0].texto.contains("senha errada"));
        QVERIFY(!QFile::exists(j.Arquivo("Conexao.ini")));
    }

    // Port texts that are not whole numbers: letters, an empty text and a decimal, each refused
    // before anything is written.
    void portaInvalidaNaoGravaNada_data() {
        QTest::addColumn<QString>("porta");
        QTest::newRow("letters") << "abc";
        QTest::newRow("empty") << "";
        QTest::newRow("decimal") << "3306.5";
    }
    void portaInvalidaNaoGravaNada() {
        QFETCH(QString, porta);
        // Default options leave a Conexao.ini in the folder. Its bytes are kept so the test can
        // show the refused save leaves the file as it was, byte for byte.
        JanelaTeste j(JanelaTeste::Opcoes{.mostra = false});
        const QByteArray antes = LeArquivo(j.Arquivo("Conexao.ini"));
        app::TfrmSpedConexao& c = *j.janelas.conexao;
        // The fields are first filled from the saved file, so every value except the database and
        // the port is valid. The refusal can then only come from the port.
        c.LeArquivo();
        c.edDatabase->setText("outra_base");
        c.edPorta->setText(porta);
        // -1 differs from both Accepted and Rejected. If the refused save closed the dialog either
        // way, the result would change and the later check on result() would fail.
        c.setResult(-1);
        QVERIFY(!c.SalvaESai());
        // The message quotes the port text as typed; for the empty row it shows two adjacent
        // quotes.
        QCOMPARE(j.mensagens.Textos(),
                 QStringList{QString("'%1' não é um valor inteiro válido.").arg(porta)});
        QCOMPARE(j.mensagens.lista[0].tipo, app::TTipoMensagem::Erro);
        QCOMPARE(c.result(), -1);
        QCOMPARE(LeArquivo(j.Arquivo("Conexao.ini")), antes);
    }

    // A port out of range, or a text the file cannot hold (it is written in
    // Windows-1252: a password with other characters would come back with
    // "?" and the login be refused), is refused with its reason.
    void foraDoQueOArquivoGuardaNaoGravaNada_data() {
        // Rows of port, password and expected message: ports outside 1 to 65535, and passwords the
        // file cannot hold because of their characters or their length.
        QTest::addColumn<QString>("porta");
        QTest::addColumn<QString>("senha");
        QTest::addColumn<QString>("mensagem");
        // The shared ending of the two messages about characters outside Windows-1252; each of
        // those rows puts "A senha" in front of it.
        const QString foraDaPagina = " tem caracteres que o arquivo Conexao.ini não guarda (ele é gravado em "
                                     "Windows-1252): use letras, algarismos, acentos e símbolos do teclado.";
        QTest::newRow("port 99999") << "99999"
                                    << "s"
                                    << "Porta 99999 inválida: informe um número de 1 a 65535.";
        QTest::newRow("port 0") << "0"
                                << "s"
                                << "Porta 0 inválida: informe um número de 1 a 65535.";
        // -5 is a valid integer, so unlike the texts in portaInvalidaNaoGravaNada it passes the
        // integer check and is refused by the range check instead.
        QTest::newRow("port -5") << "-5"
                                 << "s"
                                 << "Porta -5 inválida: informe um número de 1 a 65535.";
        QTest::newRow("CJK password") << "3306" << QString::fromUtf8("senha日本") << "A senha" + foraDaPagina;
        QTest::newRow("emoji password") << "3306" << QString::fromUtf8("😀") << "A senha" + foraDaPagina;
        // 300 ASCII characters is 45 more than the 255 that salvaEReabre shows are kept, so only
        // the length is refused.
        QTest::newRow("300 characters") << "3306" << QString("abc1").repeated(75)
                                        << "A senha tem mais de 255 caracteres, que o arquivo não guarda.";
    }
    void foraDoQueOArquivoGuardaNaoGravaNada() {
        QFETCH(QString, porta);
        QFETCH(QString, senha);
        QFETCH(QString, mensagem);
        JanelaTeste j(JanelaTeste::Opcoes{.mostra = false});
        const QByteArray antes = LeArquivo(j.Arquivo("Conexao.ini"));
        app::TfrmSpedConexao& c = *j.janelas.conexao;
        // LeArquivo runs first, so only the port and password from the row can cause the refusal.
        c.LeArquivo();
        c.edPorta->setText(porta);
        c.edSenha->setText(senha);
        c.setResult(-1);
        QVERIFY(!c.SalvaESai());
        QCOMPARE(j.mensagens.Textos(), QStringList{mensagem});
        QCOMPARE(j.mensagens.lista[0].tipo, app::TTipoMensagem::Erro);
        QCOMPARE(c.result(), -1);
        // Nothing is written, whichever check refused the values.
        QCOMPARE(LeArquivo(j.Arquivo("Conexao.ini")), antes);
    }

    // "Conexão" shows the window modally; when it closes, the main window
    // connects again with what was saved.
    void menuConexaoReconecta() {
        // With no Conexao.ini, the main window opens with its panels disabled, as the check on
        // edArquivo confirms before the dialog is used.
        JanelaTeste j(JanelaTeste::Opcoes{.conexao = std::nullopt});
        auto& f = j.frm();
        QVERIFY(!f.edArquivo->isEnabled());
        j.mensagens.Limpa();
        bool visivel = false;
        // trigger() below shows the dialog modally and blocks in its event loop. A zero-delay
        // timer lets this code run inside that loop while the dialog is up.
        QTimer::singleShot(0, this, [&] {
            app::TfrmSpedConexao* c = f.JanelaConexao();
            visivel = c->isVisible() && c->isModal();
            // ConexaoInacessivel supplies the settings saved here. After saving, the main window's
            // reconnection with them is expected to report "Não foi possível estabelecer uma
            // conexão."
            const auto s = ConexaoInacessivel();
            c->edDatabase->setText(QString::fromStdString(s.database));
            c->edHostName->setText(QString::fromStdString(s.hostname));
            c->edPorta->setText(QString::number(s.porta));
            c->edProtocolo->setText("mysql-5");
            c->edUsuario->setText("u");
            c->edSenha->setText("p");
            Fotografa(c, "conexao");
            // Clicking Salvar saves and closes the dialog, which ends the modal loop and lets
            // trigger() return.
            QTest::mouseClick(c->btSalvar, Qt::LeftButton);
        });
        f.acConexao->trigger();
        // visivel was recorded while the dialog was open. Afterwards the dialog, still reachable
        // through JanelaConexao, is hidden.
        QVERIFY(visivel);
        QVERIFY(!f.JanelaConexao()->isVisible());
        QVERIFY(QFile::exists(j.Arquivo("Conexao.ini")));
        // The file exists now: panels enabled, and the server's refusal shown.
        QVERIFY(f.edArquivo->isEnabled());
        // Limpa dropped the messages from the window's first attempt, so this single message comes
        // from the reconnection after saving.
        QCOMPARE(j.mensagens.lista.size(), 1u);
        QVERIFY(j.mensagens.lista[0].texto.startsWith("Não foi possível estabelecer uma conexão."));
    }
};

// Returns a new test object, which the caller owns through the unique_ptr.
std::unique_ptr<QObject> CriaTesteConexao() {
    return std::make_unique<TesteConexao>();
}

#include "ConexaoTest.moc"
