#pragma once

#include <optional>
#include <utility>

#include <QDialog>

#include "app/TServicos.h"
#include "stock/TConjuntoEditavel.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace db {
class Conexao;
}
namespace estoque {
class TLigacaoCampos;
}

namespace app {

class TPainel;

// "Parâmetros da Empresa": the company data that Block 0 reports (name,
// registrations, address, accountant) and the install path of the tax
// authorities' program, edited in place in the company's row of `empresa`
// and written back by "Salvar Parâmetros e Sair" (the changed columns only).
// Closing by the title bar's close box discards what was not saved.
//
// Choosing another company in the combo loads that company. When the loaded
// one has edits not saved, the user is asked first: "Sim" saves them (a
// failure keeps the company and its edits), "Não" discards them, "Cancelar"
// keeps the company and its edits.
//
// Created once at start-up; works on the main window's connection.
class TfrmSpedParametros : public QDialog {
    Q_OBJECT
public:
    TfrmSpedParametros(db::Conexao& conexao, TServicos servicos, QWidget* dono = nullptr);
    ~TfrmSpedParametros() override;

    // Shows the window modally after AoMostrar().
    int exec() override;
    // The company list read again, its first entry chosen and loaded.
    void AoMostrar();
    // Loads the company of the combo's text (none when it does not start
    // with a company code).
    void CarregaEmpresaSelecionada();
    // "...": the save dialog; the chosen name goes into the loaded row.
    void EscolheCaminho();
    // "Salvar Parâmetros e Sair": writes the changes, then closes. A failure
    // is shown and the window stays open with the edits. False when not
    // closed.
    bool SalvaESai();

    // The loaded company; 0 when none.
    int Empresa() const { return m_empresa; }
    // The company's row (ZQ_Parametros).
    estoque::TConjuntoEditavel& Parametros() { return m_parametros; }
    // Whether the loaded row has changes not saved.
    bool HaAlteracoes();

    TPainel* pnlEmpresa = nullptr;
    QComboBox* dbEmpresa = nullptr;
    TPainel* pnlParametros = nullptr;
    QLineEdit* dbRazao = nullptr;
    QLineEdit* dbFantasia = nullptr;
    QLineEdit* dbCNPJ = nullptr;
    QLineEdit* dbIE = nullptr;
    QLineEdit* dbCPF = nullptr;
    QLineEdit* dbFone = nullptr;
    QLineEdit* dbCEP = nullptr;
    QLineEdit* dbRua = nullptr;
    QLineEdit* dbNumero = nullptr;
    QLineEdit* dbComplemento = nullptr;
    QComboBox* dbBairro = nullptr;
    QComboBox* dbCidade = nullptr;
    QComboBox* cbSiglaCidade = nullptr;
    QLineEdit* dbEmail = nullptr;
    QComboBox* dbCodigoContador = nullptr;
    QLineEdit* dbCaminhoSpedFiscal = nullptr;
    QPushButton* sbCaminhoSped = nullptr;
    QLabel* lbAviso = nullptr;
    QPushButton* btSalvarParametros = nullptr;

protected:
    void done(int resultado) override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    void CriaControles();
    void CarregaComboEmpresas();
    void TrocaEmpresa(int indice);
    void FechaConjuntos();
    // Writes the loaded row's changes; false (with the message shown) on failure.
    bool Grava();
    // The first field (in tab order) that the file's rules would reject, with
    // the message that names it; none when every field may be saved.
    std::optional<std::pair<QWidget*, QString>> ConfereCampos() const;
    void SelecionaEmpresaDoCombo(int indice);

    db::Conexao& m_conexao;
    TServicos m_servicos;
    estoque::TConjuntoEditavel m_parametros;
    estoque::TLigacaoCampos* m_ligacoes = nullptr;
    int m_empresa = 0;
    // The combo entry of the loaded company.
    int m_indiceCarregado = -1;
    // The combo is being filled or put back: its changes load nothing.
    bool m_preenchendo = false;
};

} // namespace app
