/*
 * Supplies the real implementations behind TServicos. Padrao fills every field with the program's
 * folder, today's date, Qt file dialogs, a report window, the desktop's open and
 * extracao::CriaExtrator. The helpers sit in an anonymous namespace and are reached only through
 * those std::function fields, so tests can replace each one without any dialog appearing.
 */
#include "app/TServicos.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QProcess>
#include <QUrl>
#include <QVBoxLayout>

#include "extract/FabricaExtratores.h"

namespace app {

namespace {

// A save dialog limited to .txt files. setDefaultSuffix appends .txt when the user types a name
// without a suffix, and the current name, when given, is preselected.
QString EscolheArquivoTexto(QWidget* pai, const QString& atual) {
    QFileDialog dialogo(pai);
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setFileMode(QFileDialog::AnyFile);
    dialogo.setDefaultSuffix("txt");
    dialogo.setNameFilter(QObject::tr("Arquivo Texto (*.txt)"));
    if (!atual.isEmpty()) dialogo.selectFile(atual);
    // A cancel and an accepted dialog with no selection both give an empty string, which callers
    // read as cancelled.
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return {};
    return dialogo.selectedFiles().constFirst();
}

// The validation program is chosen where it is installed: an existing file.
QString EscolheProgramaSped(QWidget* pai, const QString& atual) {
    QFileDialog dialogo(pai);
    dialogo.setAcceptMode(QFileDialog::AcceptOpen);
    dialogo.setFileMode(QFileDialog::ExistingFile);
    if (!atual.isEmpty()) dialogo.selectFile(atual);
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return {};
    // The path comes back with the platform's separators, e.g. backslashes on Windows.
    return QDir::toNativeSeparators(dialogo.selectedFiles().constFirst());
}

// Unlike the two dialogs above, this uses the static Qt dialog. It starts in the given folder,
// offers all files besides .txt, and returns empty on cancel.
QString EscolheArquivoEFD(QWidget* pai, const QString& pasta) {
    return QFileDialog::getOpenFileName(pai, QObject::tr("Comparar com o arquivo"), pasta,
                                        QObject::tr("Arquivo Texto (*.txt);;Todos os arquivos (*)"));
}

// A resizable window with the report in a fixed-width font.
void MostraTexto(QWidget* pai, const QString& titulo, const QString& texto) {
    QDialog janela(pai);
    janela.setWindowTitle(titulo);
    // Adds the maximize button to the dialog's usual title bar buttons.
    janela.setWindowFlags(janela.windowFlags() | Qt::WindowMaximizeButtonHint);
    auto* layout = new QVBoxLayout(&janela);
    auto* relatorio = new QPlainTextEdit(texto, &janela);
    relatorio->setReadOnly(true);
    relatorio->setLineWrapMode(QPlainTextEdit::NoWrap);
    relatorio->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    layout->addWidget(relatorio);
    auto* botoes = new QDialogButtonBox(QDialogButtonBox::Close, &janela);
    QObject::connect(botoes, &QDialogButtonBox::rejected, &janela, &QDialog::reject);
    layout->addWidget(botoes);
    janela.resize(900, 600);
    // Modal: returns only when the window is closed. The dialog and its children, all parented to
    // janela, go away when it leaves scope.
    janela.exec();
}

// The "open" of the operating system: a program is started, anything else
// goes to the program the desktop associates with it.
bool Abre(const QString& caminho) {
    const QFileInfo info(caminho);
    // A missing path gives false before anything is started.
    if (!info.exists()) return false;
    // An executable file is started as its own detached process with no arguments; the result says
    // whether it started.
    if (info.isFile() && info.isExecutable()) return QProcess::startDetached(caminho, {});
    return QDesktopServices::openUrl(QUrl::fromLocalFile(caminho));
}

} // namespace

TServicos TServicos::Padrao() {
    TServicos s;
    s.PastaPrograma = QCoreApplication::applicationDirPath();
    s.Hoje = [] { return QDate::currentDate(); };
    s.EscolheArquivo = EscolheArquivoTexto;
    s.EscolhePrograma = EscolheProgramaSped;
    s.AbrePrograma = Abre;
    s.EscolheArquivoComparacao = EscolheArquivoEFD;
    s.MostraRelatorio = MostraTexto;
    s.Fabrica = extracao::CriaExtrator;
    return s;
}

} // namespace app
