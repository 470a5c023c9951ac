/*
 * Shows the program's messages through a replaceable function or, when none is set, as a modal
 * QMessageBox. Also switches a panel's controls on or off and rate-limits event processing on the
 * window thread. Function-local statics hold the function and the owner window that every call
 * shares.
 */
#include "app/FuncoesJanela.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QThread>
#include <QWidget>

#include "app/TPainel.h"

namespace app {

namespace {

TExibeMensagem& Exibicao() {
    static TExibeMensagem exibe;
    return exibe;
}

QPointer<QWidget>& JanelaDasMensagens() {
    static QPointer<QWidget> janela;
    return janela;
}

QMessageBox::StandardButton Mostra(TTipoMensagem tipo, const QString& texto) {
    if (const auto& exibe = Exibicao()) return exibe(tipo, texto);
    // A QPointer empties itself when its widget is destroyed, so a closed owner falls back to the
    // active window.
    QWidget* dono = JanelaDasMensagens() ? JanelaDasMensagens().data() : QApplication::activeWindow();
    QMessageBox caixa(tipo == TTipoMensagem::Erro ? QMessageBox::Critical : QMessageBox::Information,
                      TituloAplicacao, texto, QMessageBox::Ok, dono);
    caixa.setWindowModality(Qt::ApplicationModal);
    return static_cast<QMessageBox::StandardButton>(caixa.exec());
}

} // namespace

TExibeMensagem DefineExibicaoMensagens(TExibeMensagem exibe) {
    // The old function is moved out before the new one is stored, so that it can be returned.
    TExibeMensagem anterior = std::move(Exibicao());
    Exibicao() = std::move(exibe);
    return anterior;
}

void DefineJanelaDasMensagens(QWidget* janela) {
    JanelaDasMensagens() = janela;
}

QMessageBox::StandardButton MensagemInformacao(const QString& texto) {
    return Mostra(TTipoMensagem::Informacao, texto);
}

QMessageBox::StandardButton MensagemErro(const QString& texto) {
    return Mostra(TTipoMensagem::Erro, texto);
}

void HabilitaPainel(QWidget* painel, bool habilitado) {
    for (QWidget* controle : painel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (qobject_cast<QLabel*>(controle) || qobject_cast<TPainel*>(controle)) continue;
        // A missing "tag" converts to 0, so untagged controls are switched.
        if (controle->property("tag").toInt() != 0) continue;
        controle->setEnabled(habilitado);
    }
}

void ProcessaMensagens() {
    if (!qApp || QThread::currentThread() != qApp->thread()) return;
    static QElapsedTimer ultima;
    // The clock restarts after processing. With calls at 0, 20 and 60 ms, the first call processes
    // because the clock is not yet valid, 20 is skipped, and 60 processes.
    if (ultima.isValid() && ultima.elapsed() < 50) return;
    QCoreApplication::processEvents();
    ultima.restart();
}

} // namespace app
