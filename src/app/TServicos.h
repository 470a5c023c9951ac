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
    // The save dialog of the company parameters' "...": the full name of
    // the tax authorities' program, empty when cancelled.
    std::function<QString(QWidget* pai, const QString& atual)> EscolhePrograma;
    // The open dialog of "Comparar com…": an existing EFD file, empty when
    // cancelled.
    std::function<QString(QWidget* pai, const QString& pasta)> EscolheArquivoComparacao;
    // Shows the comparison's report (a dialog in the program; tests keep it).
    std::function<void(QWidget* pai, const QString& titulo, const QString& relatorio)> MostraRelatorio;
    // Opens a program or document by its path; false when it could not.
    std::function<bool(const QString& caminho)> AbrePrograma;
    geracao::TFabricaExtratores Fabrica;

    static TServicos Padrao();
};

} // namespace app
