// The view of the generated file: Latin-1 text, line breaks, and a file of
// 100 MB read without freezing the window.
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QTimer>

#include "Apoio.h"
#include "app/TVisualizadorArquivo.h"

using namespace teste;

// Qt Test slots that drive one TVisualizadorArquivo through Carrega, QuantidadeLinhas, Linha,
// selection, copying, Limpa and Carregando, each on a file written to a fresh temporary directory.
class TesteVisualizador : public QObject {
    Q_OBJECT
private slots:
    // Each row pairs raw file bytes with the lines the viewer must show. A final line break adds
    // no empty last line, so "a\n\nb\n" gives three lines, and a lone "\r\n" gives one empty line.
    // The Latin-1 bytes must come back as the accented letters of the expected text.
    void linhasELatin1_data() {
        QTest::addColumn<QByteArray>("conteudo");
        QTest::addColumn<QStringList>("linhas");
        QTest::newRow("CR LF, last line ended") << QByteArray("|0000|017|\r\n|C100|a\xE7\xFA"
                                                              "car|\r\n")
                                                << QStringList{"|0000|017|", "|C100|açúcar|"};
        QTest::newRow("last line not ended") << QByteArray("a\r\nb") << QStringList{"a", "b"};
        QTest::newRow("LF only, empty line inside") << QByteArray("a\n\nb\n") << QStringList{"a", "", "b"};
        QTest::newRow("empty file") << QByteArray() << QStringList{};
        QTest::newRow("one line break") << QByteArray("\r\n") << QStringList{""};
    }
    // After loading, the count and every line must match the row. Selecting everything joins the
    // lines with '\n' whatever break the file used, and Limpa brings the count back to zero.
    void linhasELatin1() {
        QFETCH(QByteArray, conteudo);
        QFETCH(QStringList, linhas);
        QTemporaryDir pasta;
        const QString arquivo = pasta.filePath("f.txt");
        GravaArquivo(arquivo, conteudo);
        app::TVisualizadorArquivo v;
        QVERIFY(v.Carrega(arquivo));
        QCOMPARE(v.QuantidadeLinhas(), linhas.size());
        QStringList lidas;
        for (qsizetype i = 0; i < linhas.size(); ++i)
            lidas << v.Linha(i);
        QCOMPARE(lidas, linhas);
        // Asking for the index just past the last line must give an empty string rather than fail.
        QCOMPARE(v.Linha(linhas.size()), QString());
        v.SelecionaTudo();
        QCOMPARE(v.TextoSelecionado(), linhas.join('\n'));
        v.Limpa();
        QCOMPARE(v.QuantidadeLinhas(), 0);
    }

    // A load that cannot open its file returns false and leaves the viewer with no lines.
    void arquivoInexistente() {
        app::TVisualizadorArquivo v;
        QVERIFY(!v.Carrega("/nao/existe/arquivo.txt"));
        QCOMPARE(v.QuantidadeLinhas(), 0);
    }

    void copiaAsLinhasSelecionadas() {
        QTemporaryDir pasta;
        GravaArquivo(pasta.filePath("f.txt"), "|A|\r\n|B|\r\n|C|\r\n");
        app::TVisualizadorArquivo v;
        v.resize(400, 300);
        v.show();
        QVERIFY(v.Carrega(pasta.filePath("f.txt")));
        const int altura = v.fontMetrics().lineSpacing();
        QTest::mouseClick(v.viewport(), Qt::LeftButton, {}, QPoint(10, altura + altura / 2));
        // The shift-click extends the selection from the first click, so both whole lines are
        // selected.
        QTest::mouseClick(v.viewport(), Qt::LeftButton, Qt::ShiftModifier,
                          QPoint(10, 2 * altura + altura / 2));
        QCOMPARE(v.TextoSelecionado(), QString("|B|\n|C|"));
        // Ctrl+C must put the same '\n'-joined text on the system clipboard.
        QTest::keyClick(&v, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QString("|B|\n|C|"));
    }

    // 100 MB in 1.1 million lines of the file's shape: the events keep being
    // processed while it is read, and every line is there.
    void arquivoDe100MB() {
        QTemporaryDir pasta;
        const QString arquivo = pasta.filePath("grande.txt");
        const qint64 linhas = 1100000;
        {
            QFile f(arquivo);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QByteArray bloco;
            // Records are numbered from 1, so the last one carries 1100000.
            for (qint64 i = 0; i < linhas; ++i) {
                bloco += "|C170|" + QByteArray::number(i + 1) +
                         "|7891234567890|A\xC7\xDA"
                         "CAR CRISTAL 5 KG|12,0000|UN|154,80|0,00|0|000|5102|5102|"
                         "154,80|18,00|27,86|\r\n";
                // The block is written out each time it passes 1 MiB, so building the file never
                // holds all 100 MB in memory.
                if (bloco.size() > (1 << 20)) {
                    f.write(bloco);
                    bloco.clear();
                }
            }
            f.write(bloco);
            // Checks that the generated file really reaches 100 million bytes before the viewer is
            // measured against it.
            QVERIFY(f.size() >= 100 * 1000 * 1000);
        }
        app::TVisualizadorArquivo v;
        v.resize(800, 400);
        v.show();
        QElapsedTimer relogio;
        // ultimo starts at 0, so the first gap is measured from relogio.start.
        qint64 ultimo = 0, maiorIntervalo = 0;
        int batidas = 0;
        QTimer batida;
        batida.setInterval(10);
        // The 10 ms ticks can only fire if Carrega lets the event loop run while it reads. The
        // longest gap between them shows how long the window went without processing events.
        connect(&batida, &QTimer::timeout, this, [&] {
            const qint64 agora = relogio.elapsed();
            maiorIntervalo = std::max(maiorIntervalo, agora - ultimo);
            ultimo = agora;
            ++batidas;
        });
        relogio.start();
        batida.start();
        QVERIFY(v.Carrega(arquivo));
        const qint64 duracao = relogio.elapsed();
        batida.stop();
        qInfo("100 MB read in %lld ms, %d timer ticks, longest gap %lld ms", duracao, batidas,
              maiorIntervalo);
        // Any stretch of 100 ms or more without a tick fails the test.
        QVERIFY2(maiorIntervalo < 100, qPrintable(QString("%1 ms without events").arg(maiorIntervalo)));
        QCOMPARE(v.QuantidadeLinhas(), linhas);
        QCOMPARE(v.Linha(0),
                 QString("|C170|1|7891234567890|AÇÚCAR CRISTAL 5 KG|12,0000|UN|154,80|0,00|0|000|5102|"
                         "5102|154,80|18,00|27,86|"));
        QVERIFY(v.Linha(linhas - 1).startsWith("|C170|1100000|"));
        v.verticalScrollBar()->setValue(v.verticalScrollBar()->maximum());
        // A maximum above linhas - 100 shows the scroll range counts lines, so the end of the file
        // is reachable.
        QVERIFY(v.verticalScrollBar()->maximum() > linhas - 100);
        // Nothing is compared here: painting at the bottom only has to run without failing.
        v.grab(); // paints the last lines
    }

    void limparDuranteALeituraInterrompe() {
        QTemporaryDir pasta;
        const QString arquivo = pasta.filePath("f.txt");
        // A single 30 MiB line, so the read lasts long enough to be interrupted.
        GravaArquivo(arquivo, QByteArray(30 * 1024 * 1024, 'x') + "\r\n");
        app::TVisualizadorArquivo v;
        bool limpou = false;
        // Past the 50 ms of the last event processing, so the first chunk
        // lets the events through.
        QTest::qWait(60);
        // The zero-delay callback runs the first time Carrega lets events through. If loading is
        // still under way, it calls Limpa from inside that load.
        QTimer::singleShot(0, this, [&] {
            if (v.Carregando()) {
                v.Limpa();
                limpou = true;
            }
        });
        // The interrupted load must return false, keep no lines and no longer report Carregando.
        // limpou proves that Limpa ran during the read and not after it.
        QVERIFY(!v.Carrega(arquivo));
        QVERIFY(limpou);
        QCOMPARE(v.QuantidadeLinhas(), 0);
        QVERIFY(!v.Carregando());
    }
};

// Factory main calls to run this class under the shared QApplication.
std::unique_ptr<QObject> CriaTesteVisualizador() {
    return std::make_unique<TesteVisualizador>();
}

#include "VisualizadorTest.moc"
