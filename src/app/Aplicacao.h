#pragma once

#include <QString>

#include <memory>

#include "app/TServicos.h"

class QApplication;

namespace app {

class TfrmSpedFiscal;
class TfrmSpedConexao;

// The name of the program's visual style.
inline const QString NomeEstilo = QStringLiteral("Auric");

// The "Auric" style sheet, applied over the Fusion style.
QString FolhaEstiloAuric();

// Start-up before any window: the visual style and the application title.
void IniciaAplicacao(QApplication& aplicacao);

// The program's windows, created in start-up order: the main window first,
// then the company parameters window (still to come: its place is marked
// below), then the connection settings window, owned by the main window.
struct TJanelas {
    std::unique_ptr<TfrmSpedFiscal> principal;
    // TfrmSpedParametros* parametros: the company parameters window.
    TfrmSpedConexao* conexao = nullptr;
};
TJanelas CriaJanelas(TServicos servicos);

// The whole program: start-up, the windows, the event loop.
int ExecutaPrograma(int argc, char** argv);

} // namespace app
