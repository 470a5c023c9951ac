#pragma once

#include <QDialog>
#include <QString>

#include <filesystem>
#include <optional>

#include "db/ConfiguracaoConexao.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace app {

class TPainel;

// "Configuração de Conexão": edits Conexao.ini in the program's folder.
// What the fields show where Conexao.ini has no value.
inline const QString PortaPadrao = QStringLiteral("3306");
inline const QString ProtocoloPadrao = QStringLiteral("mysql-5");

class TfrmSpedConexao : public QDialog {
    Q_OBJECT
public:
    TfrmSpedConexao(const std::filesystem::path& arquivoIni, QWidget* dono = nullptr);

    // Fills the edits from the file (when it exists) and shows the window
    // modally; returns when it closes.
    int exec() override;

    // "Salvar Conexão e Sair": writes the six keys and closes. A port that is
    // not a whole number is reported and nothing is written; the window stays
    // open. False when nothing was saved.
    bool SalvaESai();
    // "Testar conexão": opens a connection with the values typed, without
    // saving them, and says plainly whether it worked.
    bool TestaConexao();

    // Puts the file's values into the edits; the edits keep what they hold
    // when the file does not exist.
    void LeArquivo();

    QLineEdit* edDatabase = nullptr;
    QLineEdit* edHostName = nullptr;
    QLineEdit* edPorta = nullptr;
    QLineEdit* edProtocolo = nullptr;
    QLineEdit* edUsuario = nullptr;
    QLineEdit* edSenha = nullptr;
    QCheckBox* ckMostrarSenha = nullptr;
    QPushButton* btSalvar = nullptr;
    QPushButton* btTestar = nullptr;
    TPainel* pnConexao = nullptr;

private:
    // The typed values, checked; none (with the message shown and the focus
    // on the field) when one cannot be used.
    std::optional<db::ConfiguracaoConexao> Campos();
    std::filesystem::path m_arquivoIni;
};

} // namespace app
