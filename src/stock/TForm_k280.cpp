/*
 * Edits the rows of table sped_k280, the stock corrections, through TFormBaseEstoque. The
 * constructor declares the columns and their types, lays out the grid and the form, and binds the
 * date and both correction edits. Predefine proposes a date from the services' period start or,
 * lacking one, from today. ConfereRegistro accepts at most one non-zero, unsigned correction
 * before the date goes to ConfereChave.
 */
#include "stock/TForm_k280.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>

#include "stock/TLigacaoCampos.h"

namespace estoque {

TForm_k280::TForm_k280(db::Conexao& conexao, TServicosEstoque servicos, QWidget* pai)
    : TFormBaseEstoque(conexao, std::move(servicos), "sped_k280",
                       {{"codigo", TTipoCampo::Inteiro},
                        {"empresa", TTipoCampo::Inteiro},
                        {"produto", TTipoCampo::Inteiro},
                        {"data", TTipoCampo::Data},
                        {"correcao_positiva", TTipoCampo::Real},
                        {"correcao_negativa", TTipoCampo::Real},
                        {"propriedade", TTipoCampo::Inteiro},
                        {"cod_part", TTipoCampo::Texto}},
                       pai) {
    setObjectName("Form_k280");
    setWindowTitle(tr("Bloco K280"));

    MontaGrade({{"produto", tr("Produto"), [this](const TValor& v) { return NomeProduto(v); }, 0},
                {"data", QStringLiteral("data"), {}, 90},
                {"correcao_positiva", tr("Correção positiva"), {}, 135},
                {"correcao_negativa", tr("Correção negativa"), {}, 135},
                {"propriedade", tr("Propriedade"), {}, 90},
                {"cod_part", tr("Cod part"), {}, 80},
                {"codigo", QStringLiteral("codigo"), {}, 60}});

    // No input mask: the date is typed as dd/mm/yyyy.
    edData = CriaEdit("edData");
    edData->setMaximumWidth(120);
    edCorrecaoPositiva = CriaEdit("edCorrecaoPositiva");
    edCorrecaoPositiva->setMaximumWidth(160);
    edCorrecaoNegativa = CriaEdit("edCorrecaoNegativa");
    edCorrecaoNegativa->setMaximumWidth(160);
    m_ligacoes->Data(edData, "data");
    m_ligacoes->Real(edCorrecaoPositiva, "correcao_positiva");
    m_ligacoes->Real(edCorrecaoNegativa, "correcao_negativa");

    MontaCadastro({{tr("codigo"), edCodigo},
                   {tr("Data"), edData},
                   {tr("Produto"), cbProduto},
                   {tr("Correção positiva"), edCorrecaoPositiva},
                   {tr("Propriedade"), gbPropriedade},
                   {tr("Cod part"), edCodPart},
                   {tr("Correção negativa"), edCorrecaoNegativa}});
}

// Example: with no period start and today being 10/04/2024, the start becomes 01/03/2024 and the
// proposed date is 29/02/2024; a start of 15/03/2024 gives the same date.
void TForm_k280::Predefine() {
    // A correction concerns a stock position before the period being worked
    // on: the last day of the month before it is proposed.
    // Without one, the period is the month before today's, as the main
    // window proposes it.
    QDate inicio = m_servicos.InicioPeriodo ? m_servicos.InicioPeriodo() : QDate();
    // An empty InicioPeriodo service and an invalid date returned by it both fall back to the
    // month before today's.
    if (!inicio.isValid()) {
        const QDate hoje = m_servicos.Hoje ? m_servicos.Hoje() : QDate::currentDate();
        inicio = QDate(hoje.year(), hoje.month(), 1).addMonths(-1);
    }
    // Going back one day from the first of the month lands on the previous month's last day
    // whatever its length, leap February included.
    const QDate data = QDate(inicio.year(), inicio.month(), 1).addDays(-1);
    Conjunto().define("data", efd::Data(data.year(), data.month(), data.day()));
}

TFormBaseEstoque::TRecusa TForm_k280::ConfereRegistro() const {
    // A NULL or non-real correction counts as 0, so an empty edit means no correction in that
    // direction.
    const auto quantidade = [this](const char* coluna) {
        const TValor& v = Conjunto().valor(coluna);
        return std::holds_alternative<double>(v) ? std::get<double>(v) : 0.0;
    };
    const double positiva = quantidade("correcao_positiva"), negativa = quantidade("correcao_negativa");
    if (positiva < 0)
        return TRecusa(std::pair(edCorrecaoPositiva,
                                 tr("%1: informe a quantidade sem sinal.").arg(Rotulo(edCorrecaoPositiva))));
    if (negativa < 0)
        return TRecusa(std::pair(edCorrecaoNegativa,
                                 tr("%1: informe a quantidade sem sinal.").arg(Rotulo(edCorrecaoNegativa))));
    // Both zero, as with two empty edits, passes; 5 and 2 together are refused, naming the
    // negative edit.
    if (positiva > 0 && negativa > 0)
        return TRecusa(std::pair(edCorrecaoNegativa,
                                 tr("Informe só uma das correções: a positiva ou a negativa (o registro K280 "
                                    "corrige a posição num só sentido).")));
    return ConfereChave("data", edData);
}

} // namespace estoque
