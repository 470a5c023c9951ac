// The window tests: one QApplication for all the test classes. Test function
// names on the command line run only the classes that have them.
#include <QApplication>
#include <QMetaMethod>
#include <QtTest>

#include <memory>

std::unique_ptr<QObject> CriaTesteJanelaPrincipal();
std::unique_ptr<QObject> CriaTesteConexao();
std::unique_ptr<QObject> CriaTesteVisualizador();
std::unique_ptr<QObject> CriaTesteBancoDemo();

namespace {

// Whether `teste` has one of the functions named on the command line (or
// none is named).
bool Escolhida(const QObject& teste, int argc, char** argv) {
    bool algumNome = false;
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg.startsWith('-')) return true; // options: let Qt Test decide
        algumNome = true;
        const QByteArray nome = arg.left(arg.indexOf(':') < 0 ? arg.size() : arg.indexOf(':'));
        if (teste.metaObject()->indexOfSlot(nome + "()") >= 0) return true;
    }
    return !algumNome;
}

} // namespace

int main(int argc, char** argv) {
    QApplication aplicacao(argc, argv);
    int falhas = 0;
    for (auto* cria :
         {CriaTesteJanelaPrincipal, CriaTesteConexao, CriaTesteVisualizador, CriaTesteBancoDemo}) {
        const std::unique_ptr<QObject> teste = cria();
        if (Escolhida(*teste, argc, argv)) falhas += QTest::qExec(teste.get(), argc, argv);
    }
    return falhas == 0 ? 0 : 1;
}
