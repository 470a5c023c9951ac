/*
 * Edits the rows of table sped_k200 through TFormBaseEstoque. The constructor gives the base the
 * table, its columns and their types, lays out the grid and the form, and binds the date and
 * quantity edits to their columns through m_ligacoes. Predefine writes the date set by
 * DataEstoque() into the data_estoque column. ConfereRegistro checks the quantity's sign before
 * handing the date to ConfereChave.
 */
#include "stock/TForm_k200.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>

#include "stock/TLigacaoCampos.h"

namespace estoque {

TForm_k200::TForm_k200(db::Conexao& conexao, TServicosEstoque servicos, QWidget* pai)
    : TFormBaseEstoque(conexao, std::move(servicos), "sped_k200",
                       {{"codigo", TTipoCampo::Inteiro},
                        {"empresa", TTipoCampo::Inteiro},
                        {"produto", TTipoCampo::Inteiro},
                        {"qtde", TTipoCampo::Real},
                        {"propriedade", TTipoCampo::Inteiro},
                        {"cod_part", TTipoCampo::Texto},
                        {"data_estoque", TTipoCampo::Data}},
                       pai) {
    setObjectName("Form_k200");
    setWindowTitle(tr("Bloco K200"));

    // The product column shows the name NomeProduto finds for the stored key, and its width of 0
    // lets it take the room the other columns leave.
    MontaGrade(
        {{"data_estoque", tr("Data estoque"), {}, 100},
         {"produto", QStringLiteral("nomeproduto"), [this](const TValor& v) { return NomeProduto(v); }, 0},
         {"qtde", QStringLiteral("qtde"), {}, 90},
         {"propriedade", QStringLiteral("propriedade"), {}, 90},
         {"cod_part", QStringLiteral("cod_part"), {}, 90},
         {"codigo", QStringLiteral("codigo"), {}, 70}});

    edDataEstoque = CriaEdit("edDataEstoque");
    // With this mask an untouched edit reads "//", which the binding treats as an empty date
    // (NULL) rather than a bad one.
    edDataEstoque->setInputMask(QStringLiteral("99/99/9999;_"));
    edDataEstoque->setMaximumWidth(120);
    edQtde = CriaEdit("edQtde");
    edQtde->setMaximumWidth(160);
    m_ligacoes->Data(edDataEstoque, "data_estoque");
    m_ligacoes->Real(edQtde, "qtde");

    MontaCadastro({{tr("codigo"), edCodigo},
                   {tr("Data saldo (data final da apuração )"), edDataEstoque},
                   {tr("Produto"), cbProduto},
                   {tr("Saldo estoque"), edQtde},
                   {tr("Propriedade"), gbPropriedade},
                   {tr("Cod part"), edCodPart}});
}

void TForm_k200::Predefine() {
    Conjunto().define("data_estoque", m_dataEstoque);
}

TFormBaseEstoque::TRecusa TForm_k200::ConfereRegistro() const {
    const TValor& qtde = Conjunto().valor("qtde");
    // get_if yields null for a NULL or non-real quantity, so only a typed negative such as -2,5 is
    // refused; 0 passes.
    if (const double* q = std::get_if<double>(&qtde); q && *q < 0)
        return TRecusa(std::pair(
            edQtde, tr("%1: a quantidade em estoque (K200 QTD) não pode ser negativa.").arg(Rotulo(edQtde))));
    return ConfereChave("data_estoque", edDataEstoque);
}

} // namespace estoque
