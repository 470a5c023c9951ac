/*
 * Sets up the Qt application's look and language, builds the program's windows and wires them to
 * one another, and runs the event loop. IniciaAplicacao acts on an existing QApplication and comes
 * before any window is created. CriaJanelas builds the main window first and registers it as the
 * owner of message boxes, then creates the parameters and connection windows as its children and
 * hands each back to it. ExecutaPrograma chains these steps and enters the event loop.
 */
#include "app/Aplicacao.h"

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTranslator>

#include "app/FuncoesJanela.h"
#include "app/TfrmSpedConexao.h"
#include "app/TfrmSpedFiscal.h"
#include "app/TfrmSpedParametros.h"
#include "db/ConfiguracaoConexao.h"

namespace app {

// The selectors app--TPainel and app--TVisualizadorArquivo name namespaced classes, with "::"
// written as "--" as Qt style sheets require.
QString FolhaEstiloAuric() {
    // Warm paper, dark bronze text and gold accents.
    return QStringLiteral(R"(
QMainWindow, QDialog { background: #f6f1e4; }
QMenuBar { background: #3b2f1c; color: #f3e3b5; }
QMenuBar::item { padding: 4px 10px; background: transparent; }
QMenuBar::item:selected { background: #c9a13b; color: #2b2110; }
QMenu { background: #fbf7ec; color: #2b2110; border: 1px solid #b8923a; }
QMenu::item { padding: 4px 24px 4px 20px; }
QMenu::item:selected { background: #e8cf85; }
QMenu::item:disabled { color: #a09680; }
app--TPainel { background: #fffdf6; border: 1px solid #d6c18a; border-radius: 4px; }
QLabel#tituloPainel { color: #6b4e12; font-weight: bold; padding: 2px 0px 4px 0px;
                      border-bottom: 2px solid #c9a13b; }
QLabel { color: #2b2110; }
QGroupBox { border: 1px solid #d6c18a; border-radius: 4px; margin-top: 10px; padding-top: 6px; }
QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0px 4px; color: #6b4e12;
                   font-weight: bold; }
QLineEdit, QComboBox, QDateEdit, QPlainTextEdit, app--TVisualizadorArquivo {
    border: 1px solid #c2ac72; border-radius: 3px; background: #ffffff; color: #1e1a12;
    selection-background-color: #c9a13b; selection-color: #1e1a12; }
QLineEdit, QComboBox, QDateEdit { padding: 2px 4px; min-height: 20px; }
QLineEdit { lineedit-password-character: 42; }
QLineEdit:focus, QComboBox:focus, QDateEdit:focus { border: 1px solid #9a6f0b; }
QLineEdit:disabled, QComboBox:disabled, QDateEdit:disabled { background: #efe9da; color: #8c836e; }
QPushButton { border: 1px solid #9a7a2c; border-radius: 4px; padding: 4px 12px; color: #2b2110;
              background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f7e3a3, stop:1 #d8b354); }
QPushButton:hover { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fbecbd, stop:1 #e2c068); }
QPushButton:pressed { background: #c9a13b; }
QPushButton:disabled { background: #ebe4d2; color: #9c927c; border-color: #cfc3a4; }
QPushButton#btGerar { font-weight: bold; }
QPushButton#btArquivo { padding: 2px 4px; }
QProgressBar { border: 1px solid #b8923a; border-radius: 3px; background: #fffdf6; min-height: 14px; }
QProgressBar::chunk { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #c9a13b, stop:1 #e8cf85); }
QToolTip { background: #fff6d6; color: #2b2110; border: 1px solid #b8923a; }
)");
}

void IniciaAplicacao(QApplication& aplicacao) {
    // Fusion is wrapped in a QProxyStyle so that the style can carry the program's own object
    // name.
    auto* estilo = new QProxyStyle(QStyleFactory::create("Fusion"));
    estilo->setObjectName(NomeEstilo);
    QApplication::setStyle(estilo);
    // The sheet is set after the style, so its rules are drawn on top of Fusion.
    aplicacao.setStyleSheet(FolhaEstiloAuric());
    QApplication::setApplicationName(TituloAplicacao);
    QApplication::setApplicationVersion(QStringLiteral(SPEDFISCAL_VERSION));
    // Qt's own texts (context menus, standard buttons and dialogs) in
    // Portuguese like the rest; without the translation they stay in English.
    auto* traducao = new QTranslator(&aplicacao);
    // Looks for a file such as qtbase_pt_BR.qm in Qt's translations folder; if none loads, the
    // translator is deleted and Qt's texts stay in English.
    if (traducao->load(QLocale(QLocale::Portuguese, QLocale::Brazil), "qtbase", "_",
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(traducao);
    else
        delete traducao;
}

// The services arrive by value and are moved into the main window, so the folder and the copy for
// the parameters window are taken before the move; after it, servicos must not be read.
TJanelas CriaJanelas(TServicos servicos) {
    TJanelas janelas;
    const QString pasta = servicos.PastaPrograma;
    const TServicos servicosParametros = servicos;
    janelas.principal = std::make_unique<TfrmSpedFiscal>(std::move(servicos));
    // Registered before the other windows exist, so a message shown while they are built already
    // has the main window as owner.
    DefineJanelaDasMensagens(janelas.principal.get());
    // Parented to the main window, which deletes it together with itself; it shares the main
    // window's connection.
    janelas.parametros =
        new TfrmSpedParametros(janelas.principal->Conexao(), servicosParametros, janelas.principal.get());
    janelas.principal->JanelaParametros(janelas.parametros);
    // The connection file lies in the program folder; the path goes through UTF-16 so that
    // non-ASCII characters in it survive on every platform.
    janelas.conexao = new TfrmSpedConexao(
        std::filesystem::path(
            QDir(pasta).filePath(QString::fromUtf8(db::NomeArquivoConexao)).toStdU16String()),
        janelas.principal.get());
    janelas.principal->JanelaConexao(janelas.conexao);
    return janelas;
}

// janelas is declared after aplicacao, so the windows are destroyed when exec returns and before
// the QApplication.
int ExecutaPrograma(int argc, char** argv) {
    QApplication aplicacao(argc, argv);
    IniciaAplicacao(aplicacao);
    TJanelas janelas = CriaJanelas(TServicos::Padrao());
    janelas.principal->show();
    return QApplication::exec();
}

} // namespace app
