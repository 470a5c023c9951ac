#pragma once

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QRadioButton;

namespace app {

// A titled group of radio buttons read and set by item index; -1 means none
// is selected.
class TRadioGroup : public QGroupBox {
    Q_OBJECT
public:
    TRadioGroup(const QString& titulo, const QStringList& itens, QWidget* pai = nullptr);

    int ItemIndex() const;
    // An index outside the items selects none.
    void ItemIndex(int indice);
    int Quantidade() const;
    QRadioButton* Item(int indice) const;

    // Puts the focus on the selected item, or on the first one.
    void Foca();

private:
    QButtonGroup* m_grupo;
};

} // namespace app
