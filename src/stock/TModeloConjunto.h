#pragma once

#include <QAbstractTableModel>
#include <QLocale>
#include <QString>

#include <functional>
#include <string>
#include <vector>

#include "stock/TConjuntoEditavel.h"

namespace estoque {

// The numbers of the windows: Brazilian decimal comma, no thousands
// separator.
QLocale LocaleNumeros();

// A value as the windows show it: integers and reals as numbers (decimal
// comma), dates "dd/mm/yyyy", texts as they are, NULL empty.
QString TextoValor(const TValor& valor);

// A column of a grid over a row set: the row set's column, its title, for a
// display column how the value turns into the text shown (a look-up), and
// its width in pixels (0: it takes the room the others leave).
struct TColunaGrade {
    std::string campo;
    QString titulo;
    std::function<QString(const TValor&)> texto;
    int largura = 0;
};

// The rows held by a TConjuntoEditavel as a read-only table for a grid. The
// model does not follow the row set by itself: Recarrega() after a change.
class TModeloConjunto : public QAbstractTableModel {
    Q_OBJECT
public:
    TModeloConjunto(const TConjuntoEditavel& conjunto, std::vector<TColunaGrade> colunas,
                    QObject* pai = nullptr);

    int rowCount(const QModelIndex& pai = {}) const override;
    int columnCount(const QModelIndex& pai = {}) const override;
    QVariant data(const QModelIndex& indice, int papel = Qt::DisplayRole) const override;
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel = Qt::DisplayRole) const override;

    void Recarrega();
    const std::vector<TColunaGrade>& Colunas() const { return m_colunas; }

private:
    const TConjuntoEditavel& m_conjunto;
    std::vector<TColunaGrade> m_colunas;
};

} // namespace estoque
