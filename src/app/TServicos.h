#pragma once

#include <QDate>
#include <QString>

#include <functional>

#include "generation/Geracao.h"

class QWidget;

namespace app {

// What the windows take from outside: the program's folder (Conexao.ini and
// ERP.INI live there), today's date, the save dialog, the launching of an
// external program and the extractors. Padrao() gives the real ones; tests
// replace any of them.
struct TServicos {
    QString PastaPrograma;
    std::function<QDate()> Hoje;
    // The save dialog: the file name the user chose, empty when cancelled.
    std::function<QString(QWidget* pai, const QString& atual)> EscolheArquivo;
    // Opens a program or document by its path; false when it could not.
    std::function<bool(const QString& caminho)> AbrePrograma;
    geracao::TFabricaExtratores Fabrica;

    static TServicos Padrao();
};

} // namespace app
