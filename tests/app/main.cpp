// The window tests: one QApplication for all the test classes. Test function
// names on the command line run only the classes that have them.
#include <QApplication>
#include <QFile>
#include <QMetaMethod>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <vector>

std::unique_ptr<QObject> CriaTesteJanelaPrincipal();
std::unique_ptr<QObject> CriaTesteConexao();
std::unique_ptr<QObject> CriaTesteVisualizador();
std::unique_ptr<QObject> CriaTesteBancoDemo();
std::unique_ptr<QObject> CriaTesteParametros();
std::unique_ptr<QObject> CriaTesteEstoque();

namespace {

// The command line for one test class: the options, and of the function
// names those the class has. Empty when names were given and none is its.
std::vector<QByteArray> Argumentos(const QObject& teste, int argc, char** argv) {
    std::vector<QByteArray> args{argv[0]};
    bool algumNome = false, algumDaClasse = false;
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        const bool opcao = arg.startsWith('-');
        if (opcao) {
            args.push_back(arg);
            // Options that take a value.
            if ((arg == "-o" || arg == "-maxwarnings" || arg == "-eventdelay" || arg == "-keydelay" ||
                 arg == "-mousedelay") &&
                i + 1 < argc)
                args.emplace_back(argv[++i]);
            continue;
        }
        algumNome = true;
        const QByteArray nome = arg.left(arg.indexOf(':') < 0 ? arg.size() : arg.indexOf(':'));
        if (teste.metaObject()->indexOfSlot(nome + "()") >= 0) {
            args.push_back(arg);
            algumDaClasse = true;
        }
    }
    if (algumNome && !algumDaClasse) return {};
    return args;
}

} // namespace

int main(int argc, char** argv) {
    // The offscreen platform's screen is 800 x 800; the windows are tested on
    // a common desktop of 1920 x 1080, or on the screen SPEDFISCAL_TELA_TESTE
    // names ("1366x768").
    QTemporaryDir pastaTela;
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen") {
        QByteArray largura = "1920", altura = "1080";
        const QList<QByteArray> tela = qgetenv("SPEDFISCAL_TELA_TESTE").split('x');
        if (tela.size() == 2) {
            largura = tela[0];
            altura = tela[1];
        }
        const QString config = pastaTela.filePath("tela.json");
        QFile f(config);
        if (f.open(QIODevice::WriteOnly))
            f.write(R"({"screens": [{"name": "tela", "x": 0, "y": 0, "width": )" + largura +
                    R"(, "height": )" + altura + R"(, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
        f.close();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    }
    QApplication aplicacao(argc, argv);
    int falhas = 0;
    for (auto* cria : {CriaTesteJanelaPrincipal, CriaTesteConexao, CriaTesteVisualizador, CriaTesteBancoDemo,
                       CriaTesteParametros, CriaTesteEstoque}) {
        const std::unique_ptr<QObject> teste = cria();
        std::vector<QByteArray> args = Argumentos(*teste, argc, argv);
        if (args.empty()) continue;
        std::vector<char*> ponteiros;
        for (QByteArray& a : args)
            ponteiros.push_back(a.data());
        falhas += QTest::qExec(teste.get(), static_cast<int>(ponteiros.size()), ponteiros.data());
    }
    return falhas == 0 ? 0 : 1;
}
