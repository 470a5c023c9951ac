/*
 * Keeps the radio buttons in a QButtonGroup where each button's id equals its position in the
 * list, so ItemIndex reads checkedId (-1 when none), sets by id, and Foca finds buttons the same
 * way.
 */
#include "app/TRadioGroup.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

namespace app {

TRadioGroup::TRadioGroup(const QString& titulo, const QStringList& itens, QWidget* pai)
    : QGroupBox(titulo, pai), m_grupo(new QButtonGroup(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(2);
    for (int i = 0; i < itens.size(); ++i) {
        auto* botao = new QRadioButton(itens[i], this);
        m_grupo->addButton(botao, i);
        layout->addWidget(botao);
    }
    // The stretch keeps the buttons together at the top when the box is taller than they need.
    layout->addStretch();
}

int TRadioGroup::ItemIndex() const {
    return m_grupo->checkedId();
}

// Example: with three items, ItemIndex(3) or ItemIndex(-1) unchecks all of them, and ItemIndex()
// then returns -1.
void TRadioGroup::ItemIndex(int indice) {
    if (indice >= 0 && indice < Quantidade()) {
        m_grupo->button(indice)->setChecked(true);
        return;
    }
    // An exclusive group never unchecks its last checked button by itself.
    m_grupo->setExclusive(false);
    for (QAbstractButton* b : m_grupo->buttons())
        b->setChecked(false);
    m_grupo->setExclusive(true);
}

int TRadioGroup::Quantidade() const {
    return static_cast<int>(m_grupo->buttons().size());
}

QRadioButton* TRadioGroup::Item(int indice) const {
    return qobject_cast<QRadioButton*>(m_grupo->button(indice));
}

void TRadioGroup::Foca() {
    const int i = ItemIndex();
    // With nothing checked, i is -1 and the focus goes to button 0; a group without items has no
    // button 0, and nothing gets the focus.
    if (QAbstractButton* b = m_grupo->button(i >= 0 ? i : 0)) b->setFocus(Qt::OtherFocusReason);
}

} // namespace app
