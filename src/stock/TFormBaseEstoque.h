#pragma once

#include <QDate>
#include <QDialog>
#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "stock/TConjuntoEditavel.h"
#include "stock/TModeloConjunto.h"

class QAction;
class QButtonGroup;
class QComboBox;
class QFormLayout;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;

namespace db {
class Conexao;
}

namespace estoque {

class TLigacaoCampos;

// What the editors take from the program: today's date (the date proposed
// for a new K280 row) and the message box with the error icon.
struct TServicosEstoque {
    std::function<QDate()> Hoje;
    std::function<void(const QString&)> MensagemErro;
    // A question answered yes or no (the deletion of a row); without it the
    // editor does not ask.
    std::function<bool(const QString&)> Pergunta;
    // The start of the period being worked on: a new K280 row proposes the
    // last day of the month before it.
    std::function<QDate()> InicioPeriodo;
};

// The failure of a posting, before the reason.
inline const QString MensagemErroGravacao =
    QStringLiteral("Ocorreu um erro ao gravar os dados! Form Base Erro: ");
inline const QString MensagemErroExclusao =
    QStringLiteral("Erro ao excluír registro! Podem existir movimentos vinculados ao registro");

// What the K200 and K280 editors share: a list page ("Consulta") with the
// company's rows in a read-only grid and the buttons Novo, Alterar, Excluír
// and Fechar, and an edit page ("Cadastro") with the row's fields and Ok and
// Cancelar; the pages' tabs are hidden and only the window's actions switch
// between them. The window sees its keys before its controls:
//
//   F1 Novo, F2 Alterar, F3 Excluír, F4 Fechar (list page only)
//   Ctrl+O Ok (edit page)
//   Esc    edit page: Cancelar, focus on the grid; list page: closes
//
// The rows are those of the window's company; they are read when the window
// is shown and written to the table at once by Ok and Excluír.
class TFormBaseEstoque : public QDialog {
    Q_OBJECT
public:
    ~TFormBaseEstoque() override;

    int Empresa() const { return m_empresa; }
    void Empresa(int empresa) { m_empresa = empresa; }

    // Shows the window modally after AoMostrar().
    int exec() override;
    // The list page, the products and the company's rows read again.
    void AoMostrar();

    void Novo();
    void Alterar();
    void Excluir();
    void Fechar();
    void Ok();
    void Cancelar();
    // Esc: Cancelar on the edit page, closing on the list page.
    void Esc();

    bool NoCadastro() const;
    TConjuntoEditavel& Conjunto() { return m_conjunto; }
    const TConjuntoEditavel& Conjunto() const { return m_conjunto; }
    TModeloConjunto& Modelo() { return *m_modelo; }
    // The product names by code, as the product list holds them.
    const std::map<std::int64_t, QString>& Produtos() const { return m_produtos; }

    QTabWidget* pcPaginas = nullptr;
    QWidget* tsConsulta = nullptr;
    QWidget* tsCadastro = nullptr;
    QTableView* grConsulta = nullptr;
    QPushButton* btNovo = nullptr;
    QPushButton* btAlterar = nullptr;
    QPushButton* btExcluir = nullptr;
    QPushButton* btFechar = nullptr;
    QPushButton* btOk = nullptr;
    QPushButton* btCancelar = nullptr;
    QLineEdit* edCodigo = nullptr;
    QComboBox* cbProduto = nullptr;
    QGroupBox* gbPropriedade = nullptr;
    QButtonGroup* rgPropriedade = nullptr;
    QLineEdit* edCodPart = nullptr;
    // The context menu's entries; they have no action.
    QAction* acEncerrar = nullptr;
    QAction* acManualSistema = nullptr;

protected:
    TFormBaseEstoque(db::Conexao& conexao, TServicosEstoque servicos, const std::string& tabela,
                     std::vector<TCampoConjunto> tipos, QWidget* pai);

    // Built by each editor in its constructor: the grid's columns and the
    // edit page's fields in tab order (label, control).
    void MontaGrade(std::vector<TColunaGrade> colunas);
    struct TCampoCadastro {
        QString rotulo;
        QWidget* controle;
    };
    void MontaCadastro(const std::vector<TCampoCadastro>& campos);
    // The values of a new row.
    virtual void Predefine() = 0;
    // The first value of the row being edited that the file's rules reject,
    // with the control to correct and the message naming it; none when the
    // row may be written. Called by Ok() once the controls are read.
    using TRecusa = std::optional<std::pair<QWidget*, QString>>;
    virtual TRecusa ConfereRegistro() const { return std::nullopt; }
    // Rules both editors share: the stock's owner (IND_EST) against the
    // participant, and no other row of the company with the same date,
    // product, owner and participant (the register's key).
    TRecusa ConfereChave(std::string_view colunaData, QWidget* campoData) const;
    // The label of a control on the edit page ("Saldo estoque").
    QString Rotulo(QWidget* controle) const;

    // The display column nomeproduto: the product's name, up to 100 characters.
    QString NomeProduto(const TValor& produto) const;
    QLineEdit* CriaEdit(const char* nome);

    void done(int resultado) override;

    TServicosEstoque m_servicos;
    TLigacaoCampos* m_ligacoes = nullptr;

private:
    void CriaControles();
    void CriaAcoes();
    void CarregaProdutos();
    void MostraConsulta();
    void MostraCadastro();
    // Selects the row set's current row in the grid.
    void SelecionaAtual();
    // The grid's current row becomes the row set's.
    void AcompanhaGrade();
    void Erro(const QString& texto);

    db::Conexao& m_conexao;
    TConjuntoEditavel m_conjunto;
    TModeloConjunto* m_modelo = nullptr;
    std::map<std::int64_t, QString> m_produtos;
    int m_empresa = 0;
    QFormLayout* m_campos = nullptr;
    // Where the focus goes on the edit page.
    QWidget* m_primeiroCampo = nullptr;
};

} // namespace estoque
