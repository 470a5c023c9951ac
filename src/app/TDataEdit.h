#pragma once

#include <QDateEdit>

#include "efd/Data.h"

namespace app {

// A date edit (dd/MM/yyyy, with a calendar) that may also be empty: Delete or
// Backspace over the whole text empties it.
class TDataEdit : public QDateEdit {
    Q_OBJECT
public:
    explicit TDataEdit(QWidget* pai = nullptr);

    // "No date" when empty.
    efd::Data Data() const;
    void Data(const efd::Data& data);
    bool Vazia() const;
    void Limpa();

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void focusOutEvent(QFocusEvent* evento) override;

private:
    // The digits typed in one go from the start of the date ("31032024"):
    // the edit checks each part against the others as it comes (a day 31
    // against the month still shown), the whole date is taken as typed.
    QString m_digitados;
};

} // namespace app
