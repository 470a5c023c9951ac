// The main window against the test server: the company list from a database
// with one company and from the demo database with two, and a whole run of
// the demo company that fills the viewer and the error list.
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <fstream>

#include "Apoio.h"
#include "app/TDataEdit.h"
#include "app/TRadioGroup.h"
#include "app/TVisualizadorArquivo.h"
#include "db/Comando.h"
#include "db/ProxyTeste.h"
#include "efd/TSPEDFiscal.h"
#include "efd/TVerificadorEFD.h"
#include "efd/TextoUtf8.h"
#include "extract/FabricaExtratores.h"

using namespace teste;

namespace {

// A database of this test with one company.
const std::string BaseUmaEmpresa = "oruz_gui_uma_empresa";

void CriaBaseUmaEmpresa() {
    db::Conexao c;
    c.abre(ConfiguracaoServidor(Ambiente("SPEDFISCAL_DB_NAME", "oruz_test")));
    auto sql = [&](const std::string& s) { db::Comando(c, s).executa(); };
    sql("CREATE DATABASE IF NOT EXISTS " + BaseUmaEmpresa);
    sql("DROP TABLE IF EXISTS " + BaseUmaEmpresa + ".empresa");
    sql("CREATE TABLE " + BaseUmaEmpresa +
        ".empresa (codigo INT PRIMARY KEY, nome VARCHAR(50), caminho_spedfiscal VARCHAR(255))");
    sql("INSERT INTO " + BaseUmaEmpresa + ".empresa VALUES (5, 'Padaria Estrela', '/opt/sped/SpedEFD')");
}

} // namespace

class TesteBancoDemo : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { app::IniciaAplicacao(*qApp); }

    void umaEmpresaFicaSelecionada() {
        EXIGE_SERVIDOR(Ambiente("SPEDFISCAL_DB_NAME", "oruz_test"));
        CriaBaseUmaEmpresa();
        JanelaTeste j(JanelaTeste::Opcoes{.conexao = ConfiguracaoServidor(BaseUmaEmpresa)});
        auto& f = j.frm();
        QCOMPARE(j.mensagens.Textos(), QStringList{});
        QVERIFY(f.Conexao().aberta());
        QCOMPARE(f.cbEmpresa->count(), 1);
        QCOMPARE(f.cbEmpresa->currentIndex(), 0);
        QCOMPARE(f.cbEmpresa->currentText(), QString("5 - PADARIA ESTRELA"));
        f.AbreProgramaSped();
        QCOMPARE(j.abertos, QStringList{"/opt/sped/SpedEFD"});
        db::Conexao c;
        c.abre(ConfiguracaoServidor(BaseUmaEmpresa));
        db::Comando(c, "DROP DATABASE " + BaseUmaEmpresa).executa();
    }

    // The company and folder of the last file written are proposed: the
    // company chosen, and a file name for it and the period in that folder,
    // which follows the period until the user types a name of their own.
    void empresaEPastaLembradas() {
        EXIGE_SERVIDOR(BaseDemo());
        QTemporaryDir saida;
        const QByteArray ini = "[Ultimos]\nEmpresa=2\nPasta=" + saida.path().toUtf8() + "\n";
        JanelaTeste j(JanelaTeste::Opcoes{.conexao = ConfiguracaoServidor(BaseDemo()), .janelaIni = ini});
        auto& f = j.frm();
        QCOMPARE(f.cbEmpresa->currentText(), QString("2 - DISTRIBUIDORA PLANALTO"));
        const auto em = [&](const char* nome) {
            return QDir::toNativeSeparators(QDir(saida.path()).filePath(nome));
        };
        QCOMPARE(f.edArquivo->text(), em("SPED_2_202403.txt"));
        f.deDataInicial->setDate(QDate(2024, 2, 1));
        QCOMPARE(f.edArquivo->text(), em("SPED_2_202402.txt"));
        f.cbEmpresa->setCurrentIndex(0);
        QCOMPARE(f.edArquivo->text(), em("SPED_1_202402.txt"));
        f.edArquivo->setText(em("meu.txt"));
        f.deDataInicial->setDate(QDate(2024, 1, 1));
        QCOMPARE(f.edArquivo->text(), em("meu.txt"));

        // Without a remembered company, two companies leave the choice open.
        JanelaTeste outra(JanelaTeste::Opcoes{.conexao = ConfiguracaoServidor(BaseDemo())});
        QCOMPARE(outra.frm().cbEmpresa->currentIndex(), -1);
        QCOMPARE(outra.frm().edArquivo->text(), QString());
    }

    void demoGeraOArquivo() {
        EXIGE_SERVIDOR(BaseDemo());
        JanelaTeste j(JanelaTeste::Opcoes{.conexao = ConfiguracaoServidor(BaseDemo()),
                                          .fabrica = extracao::CriaExtrator});
        auto& f = j.frm();
        QCOMPARE(j.mensagens.Textos(), QStringList{});
        // Two companies: none selected.
        QCOMPARE(f.cbEmpresa->count(), 2);
        QCOMPARE(f.cbEmpresa->currentIndex(), -1);
        QCOMPARE(f.cbEmpresa->currentText(), QString());
        QCOMPARE(f.cbEmpresa->itemText(0), QString("1 - MÓVEIS IPIRANGA"));
        QCOMPARE(f.cbEmpresa->itemText(1), QString("2 - DISTRIBUIDORA PLANALTO"));

        f.cbEmpresa->setCurrentIndex(0);
        f.edArquivo->setText(j.Arquivo("SPED_demo_2024-03.txt"));
        f.deDataInicial->setDate(QDate(2024, 3, 1));
        f.deDataFinal->setDate(QDate(2024, 3, 31));
        f.rgPerfis->ItemIndex(0);
        f.rgAtividade->ItemIndex(0);
        f.rgFinalidade->ItemIndex(0);
        f.cbClassificacao->setCurrentIndex(0); // "Não informada"
        Fotografa(&f, "principal-antes-da-geracao");
        // The missing classification is asked about first; "Sim" generates.
        j.mensagens.resposta = QMessageBox::Yes;
        f.Gera();
        QCOMPARE(j.mensagens.lista.size(), 1u);
        QCOMPARE(j.mensagens.lista[0].tipo, app::TTipoMensagem::Pergunta);
        QVERIFY(j.mensagens.lista[0].texto.contains("registro 0002"));
        // The folder and the company are remembered for the next time.
        const QSettings memoria(j.Arquivo(app::NomeArquivoJanela), QSettings::IniFormat);
        QCOMPARE(memoria.value(app::ChaveUltimaEmpresa).toString(), QString("1"));
        QCOMPARE(memoria.value(app::ChaveUltimaPasta).toString(), QFileInfo(j.Arquivo("x")).absolutePath());
        Fotografa(&f, "principal-depois-da-geracao");

        // The viewer shows the file as it is on disk.
        std::ifstream arquivo(Caminho(j.Arquivo("SPED_demo_2024-03.txt")), std::ios::binary);
        QVERIFY(arquivo.good());
        std::vector<QString> noDisco;
        for (std::string l; std::getline(arquivo, l);) {
            QVERIFY(!l.empty() && l.back() == '\r');
            l.pop_back();
            noDisco.push_back(QString::fromStdString(efd::DeLatin1(l)));
        }
        QCOMPARE(f.meArquivo->QuantidadeLinhas(), static_cast<std::int64_t>(noDisco.size()));
        for (std::size_t i = 0; i < noDisco.size(); ++i)
            QCOMPARE(f.meArquivo->Linha(static_cast<std::int64_t>(i)), noDisco[i]);
        QVERIFY(noDisco.front().startsWith("|0000|"));
        QCOMPARE(noDisco.back(), QString("|9999|%1|").arg(noDisco.size()));
        QCOMPARE(f.pbProgresso->maximum(), 8);
        QCOMPARE(f.pbProgresso->value(), 8);

        // The error list holds what the writer reported, in order: the same
        // run without the window gives the same messages.
        QStringList esperados;
        {
            db::Conexao c;
            c.abre(ConfiguracaoServidor(BaseDemo()));
            efd::TSPEDFiscal writer;
            writer.OnError([&](const std::string& m) { esperados << QString::fromStdString(m); });
            geracao::TGeracao g(&c, writer, extracao::CriaExtrator);
            geracao::TEntradasGeracao e = f.Entradas();
            e.NomeArquivo = j.Arquivo("sem-janela.txt").toStdString();
            g.Executa(e);
        }
        // Then, under a heading line, what the file check finds: here the
        // classification of 0002 that nobody chose.
        const std::vector<efd::TAchado> achados =
            efd::VerificaArquivo(j.Arquivo("sem-janela.txt").toStdString());
        QVERIFY2(!achados.empty(), "0002 without a classification is a finding");
        esperados << QString("Verificação do arquivo gerado: %1 problema%2 encontrado%2")
                         .arg(achados.size())
                         .arg(achados.size() == 1 ? "" : "s");
        for (const auto& a : achados)
            esperados << QString::fromStdString(a.Texto());
        QCOMPARE(f.meErros->toPlainText().split('\n'), esperados);
        QCOMPARE(LeArquivo(j.Arquivo("sem-janela.txt")), LeArquivo(j.Arquivo("SPED_demo_2024-03.txt")));
    }

    // Cancel while the run waits for a frozen server (a stopped process:
    // the connection open, nothing answers): the run ends at once as
    // cancelled, long before the connection's time limit, the previous file
    // stays, and the window connects again for the next run.
    void cancelarDuranteEsperaPeloServidor() {
        EXIGE_SERVIDOR(BaseDemo());
        const auto servidor = ConfiguracaoServidor(BaseDemo());
        ProxyTeste proxy(servidor.hostname, servidor.porta);
        db::ConfiguracaoConexao c = servidor;
        c.hostname = "127.0.0.1";
        c.porta = proxy.Porta();
        JanelaTeste j(JanelaTeste::Opcoes{.conexao = c, .fabrica = extracao::CriaExtrator});
        auto& f = j.frm();
        QCOMPARE(j.mensagens.Textos(), QStringList{});
        f.cbEmpresa->setCurrentIndex(0);
        f.edArquivo->setText(j.Arquivo("sped.txt"));
        GravaArquivo(j.Arquivo("sped.txt"), "arquivo anterior\r\n");
        f.deDataInicial->setDate(QDate(2024, 3, 1));
        f.deDataFinal->setDate(QDate(2024, 3, 31));
        f.rgPerfis->ItemIndex(0);
        f.rgAtividade->ItemIndex(0);
        f.rgFinalidade->ItemIndex(0);
        f.cbClassificacao->setCurrentIndex(f.cbClassificacao->findData(QString("00")));
        proxy.AoEnviar("SELECT 'C170' AS reg", ProxyTeste::Acao::Congela);
        QTimer::singleShot(0, this, [&] {
            QVERIFY(QTest::qWaitFor([&] { return proxy.Agiu(); }, 10000));
            QTest::qWait(200);
            QTest::mouseClick(f.btCancelar, Qt::LeftButton);
        });
        QElapsedTimer relogio;
        relogio.start();
        f.Gera();
        QVERIFY2(relogio.elapsed() < 10000, "ended by Cancel, not by the 600-second limit");
        QCOMPARE(j.mensagens.Textos(), QStringList{"Geração cancelada pelo usuário."});
        QCOMPARE(LeArquivo(j.Arquivo("sped.txt")), QByteArray("arquivo anterior\r\n"));
        QCOMPARE(QDir(j.pasta.path()).entryList(QDir::Files), (QStringList{"Conexao.ini", "sped.txt"}));
        // Connected again (through a relay that answers again).
        QVERIFY(f.Conexao().aberta());
        QCOMPARE(f.Conexao().versaoServidor().empty(), false);
    }
};

std::unique_ptr<QObject> CriaTesteBancoDemo() {
    return std::make_unique<TesteBancoDemo>();
}

#include "BancoDemoTest.moc"
