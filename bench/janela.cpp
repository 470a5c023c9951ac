// How the main window answers during a generation: the real window
// (TfrmSpedFiscal, which runs the generation on a worker thread) generates a
// benchmark month while a timer of the window thread ticks every 10 ms; the
// longest gap between two ticks is the longest the window went without
// answering. The same run without the window (TGeracao on this thread, no
// events processed) gives the cost of keeping it answering.
//
//   bench_janela FOLDER [RUNS]
//
// FOLDER holds the Conexao.ini of the benchmark's database (bench/run writes
// it); the files are written there. Company 1, March 2024, every block the
// window lets the user tick, profile A, industrial, original. Both files must
// be byte-identical. Prints one line per run and the medians:
//
//   run 1: without window 7.91 s, with window 8.02 s, longest gap 23 ms
//
// Needs a Qt platform (QT_QPA_PLATFORM=offscreen without a display).
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/Aplicacao.h"
#include "app/FuncoesJanela.h"
#include "app/TRadioGroup.h"
#include "app/TfrmSpedConexao.h"
#include "app/TfrmSpedFiscal.h"
#include "app/TfrmSpedParametros.h"
#include "efd/TSPEDFiscal.h"
#include "extract/FabricaExtratores.h"
#include "generation/Geracao.h"

namespace {

double Mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

QByteArray Conteudo(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

int main(int argc, char** argv) {
    QApplication aplicacao(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_janela FOLDER [RUNS]\n");
        return 2;
    }
    const QString pasta = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    const int execucoes = argc > 2 ? std::max(1, std::atoi(argv[2])) : 1;

    app::IniciaAplicacao(aplicacao);
    // Message boxes would wait for a click: they are printed instead.
    app::DefineExibicaoMensagens([](app::TTipoMensagem, const QString& texto) {
        std::fprintf(stderr, "message: %s\n", texto.toUtf8().constData());
        return QMessageBox::Ok;
    });
    app::TServicos servicos = app::TServicos::Padrao();
    servicos.PastaPrograma = pasta;
    // The period proposed is the month before: March 2024.
    servicos.Hoje = [] { return QDate(2024, 4, 10); };
    app::TJanelas janelas = app::CriaJanelas(servicos);
    app::TfrmSpedFiscal& frm = *janelas.principal;
    frm.show();
    QElapsedTimer espera;
    espera.start();
    while (!frm.Mostrada() && espera.elapsed() < 30000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);

    int empresa = -1;
    for (int i = 0; i < frm.cbEmpresa->count(); ++i)
        if (frm.cbEmpresa->itemText(i).startsWith("1 - ")) empresa = i;
    if (empresa < 0) {
        std::fprintf(stderr, "bench_janela: company 1 is not in the list (connection in %s?)\n",
                     pasta.toUtf8().constData());
        return 1;
    }
    frm.cbEmpresa->setCurrentIndex(empresa);
    const QString comJanela = QDir(pasta).filePath("janela.txt");
    const QString semJanela = QDir(pasta).filePath("sem-janela.txt");
    frm.edArquivo->setText(comJanela);
    for (QCheckBox* c : frm.ckBlocos)
        if (c->isEnabled()) c->setChecked(true);
    frm.rgPerfis->ItemIndex(0);
    frm.rgAtividade->ItemIndex(0);
    frm.rgFinalidade->ItemIndex(0);
    geracao::TEntradasGeracao entradas = frm.Entradas();
    entradas.NomeArquivo = semJanela.toStdString();

    // The ticks of the window thread, counted while the window's run goes on.
    QElapsedTimer relogio;
    relogio.start();
    qint64 ultimo = 0, maiorIntervalo = 0;
    long ticks = 0;
    QTimer tique;
    tique.setTimerType(Qt::PreciseTimer);
    tique.setInterval(10);
    QObject::connect(&tique, &QTimer::timeout, [&] {
        const qint64 agora = relogio.nsecsElapsed();
        maiorIntervalo = std::max(maiorIntervalo, agora - ultimo);
        ultimo = agora;
        ++ticks;
    });

    std::vector<double> sem, com, intervalos;
    for (int i = 1; i <= execucoes; ++i) {
        {
            efd::TSPEDFiscal writer;
            geracao::TGeracao run(&frm.Conexao(), writer, extracao::CriaExtrator);
            QElapsedTimer t;
            t.start();
            run.Executa(entradas);
            sem.push_back(t.nsecsElapsed() / 1e9);
        }
        maiorIntervalo = 0;
        ticks = 0;
        QElapsedTimer t;
        t.start();
        ultimo = relogio.nsecsElapsed();
        tique.start();
        frm.Gera();
        tique.stop();
        com.push_back(t.nsecsElapsed() / 1e9);
        intervalos.push_back(maiorIntervalo / 1e6);
        std::printf("run %d: without window %.2f s, with window %.2f s, longest gap %.0f ms (%ld ticks)\n", i,
                    sem.back(), com.back(), intervalos.back(), ticks);
        std::fflush(stdout);
    }
    const QByteArray a = Conteudo(comJanela), b = Conteudo(semJanela);
    if (a.isEmpty() || a != b) {
        std::fprintf(stderr, "bench_janela: the files with and without the window differ\n");
        return 1;
    }
    const double s = Mediana(sem), c = Mediana(com);
    std::printf("median of %d: without window %.2f s, with window %.2f s, cost %.1f %%, longest gap %.0f ms "
                "(worst %.0f ms)\n",
                execucoes, s, c, (c - s) / s * 100, Mediana(intervalos),
                *std::max_element(intervalos.begin(), intervalos.end()));
    QFile::remove(comJanela);
    QFile::remove(semJanela);
    return 0;
}
