/*
 * Formats row-set values as text and shows the rows of a TConjuntoEditavel as a read-only grid
 * table. Each grid column names a row-set column. data reads the cell from the row set at request
 * time, through the column's own texto function or TextoValor, so the model keeps no copy and
 * Recarrega only has to reset the views.
 */
#include "stock/TModeloConjunto.h"

#include <QDate>

namespace estoque {

QLocale LocaleNumeros() {
    QLocale l(QLocale::Portuguese, QLocale::Brazil);
    // Omitting group separators makes 1234.5 show as "1234,5" rather than "1.234,5".
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l;
}

QString TextoValor(const TValor& valor) {
    if (const auto* i = std::get_if<std::int64_t>(&valor)) return QString::number(*i);
    if (const auto* r = std::get_if<double>(&valor))
        return LocaleNumeros().toString(*r, 'f', QLocale::FloatingPointShortest);
    if (const auto* t = std::get_if<std::string>(&valor)) return QString::fromStdString(*t);
    if (const auto* d = std::get_if<efd::Data>(&valor))
        return QDate(d->ano(), d->mes(), d->dia()).toString(QStringLiteral("dd/MM/yyyy"));
    return {};
}

TModeloConjunto::TModeloConjunto(const TConjuntoEditavel& conjunto, std::vector<TColunaGrade> colunas,
                                 QObject* pai)
    : QAbstractTableModel(pai), m_conjunto(conjunto), m_colunas(std::move(colunas)) {}

int TModeloConjunto::rowCount(const QModelIndex& pai) const {
    // A closed row set shows no rows; a valid parent means a child level, which this flat table
    // does not have.
    if (pai.isValid() || !m_conjunto.aberto()) return 0;
    return static_cast<int>(m_conjunto.quantidade());
}

int TModeloConjunto::columnCount(const QModelIndex& pai) const {
    return pai.isValid() ? 0 : static_cast<int>(m_colunas.size());
}

QVariant TModeloConjunto::data(const QModelIndex& indice, int papel) const {
    if (!indice.isValid() || indice.row() >= rowCount() || indice.column() >= columnCount()) return {};
    const TColunaGrade& coluna = m_colunas[static_cast<std::size_t>(indice.column())];
    // A grid column whose field the row set lacks shows empty cells.
    if (!m_conjunto.indice(coluna.campo)) return {};
    const TValor& valor = m_conjunto.valor(static_cast<std::size_t>(indice.row()), coluna.campo);
    switch (papel) {
    case Qt::DisplayRole:
        return coluna.texto ? coluna.texto(valor) : TextoValor(valor);
    case Qt::TextAlignmentRole:
        // Look-up columns stay left-aligned even when the key behind them is a number.
        if (!coluna.texto &&
            (std::holds_alternative<std::int64_t>(valor) || std::holds_alternative<double>(valor)))
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant TModeloConjunto::headerData(int secao, Qt::Orientation orientacao, int papel) const {
    if (papel != Qt::DisplayRole) return {};
    if (orientacao == Qt::Vertical) return {};
    if (secao < 0 || secao >= columnCount()) return {};
    return m_colunas[static_cast<std::size_t>(secao)].titulo;
}

void TModeloConjunto::Recarrega() {
    beginResetModel();
    endResetModel();
}

} // namespace estoque
