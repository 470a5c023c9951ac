#pragma once

#include <QMessageBox>
#include <QString>

#include <functional>

class QWidget;

// The helpers every window of the program shares: its message boxes, the
// enabling of a panel's controls and the processing of pending window events.
namespace app {

// The application title: the caption of every message box.
inline const QString TituloAplicacao = QStringLiteral("Zuzadav ORUZ");

enum class TTipoMensagem { Informacao, Erro };

// Where the message boxes go. The program shows them modally over the main
// window; tests put a recorder here and read them instead.
using TExibeMensagem = std::function<QMessageBox::StandardButton(TTipoMensagem tipo, const QString& texto)>;

// Replaces the way messages are shown; an empty function restores the
// message boxes. Returns the previous one.
TExibeMensagem DefineExibicaoMensagens(TExibeMensagem exibe);

// The window that owns the message boxes (the main window).
void DefineJanelaDasMensagens(QWidget* janela);

// A modal message box with the information icon and an OK button.
QMessageBox::StandardButton MensagemInformacao(const QString& texto);
// The same with the error icon.
QMessageBox::StandardButton MensagemErro(const QString& texto);

// Enables or disables every direct child control of `painel` except labels,
// nested panels (TPainel) and controls whose "tag" property is not 0.
void HabilitaPainel(QWidget* painel, bool habilitado);

// Lets the window thread process its pending events, at most once every
// 50 ms, so that a caller may call it as often as it likes (after every row
// or chunk) at the cost of one clock reading. Does nothing on other threads.
void ProcessaMensagens();

} // namespace app
