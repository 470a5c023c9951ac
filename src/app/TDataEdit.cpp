/*
 * Lets a QDateEdit hold no date at all. The minimum date, 01/01/1900, is shown as a blank, and
 * Data, Vazia and Limpa translate between that date and an empty efd::Data. keyPressEvent empties
 * the edit on Delete or Backspace, and it collects digits typed from the start in m_digitados so
 * that eight of them set the whole date at once. focusOutEvent drops any partial collection.
 */
#include "app/TDataEdit.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace app {

namespace {
// The date that stands for "empty": the edit's minimum, shown as a blank.
const QDate DataVazia(1900, 1, 1);
} // namespace

TDataEdit::TDataEdit(QWidget* pai) : QDateEdit(pai) {
    setDisplayFormat("dd/MM/yyyy");
    setCalendarPopup(true);
    setMinimumDate(DataVazia);
    // Shown in place of the date whenever it equals the minimum, so the empty date looks blank.
    setSpecialValueText(" ");
    setDate(DataVazia);
}

efd::Data TDataEdit::Data() const {
    if (Vazia()) return {};
    const QDate d = date();
    return efd::Data(d.year(), d.month(), d.day());
}

void TDataEdit::Data(const efd::Data& data) {
    if (data.vazia())
        Limpa();
    else
        setDate(QDate(data.ano(), data.mes(), data.dia()));
}

bool TDataEdit::Vazia() const {
    return date() == DataVazia;
}

void TDataEdit::Limpa() {
    setDate(DataVazia);
}

void TDataEdit::keyPressEvent(QKeyEvent* evento) {
    // Clears only when the edit is already empty or its whole text is selected; a Delete or
    // Backspace inside one part falls through to normal editing.
    if ((evento->key() == Qt::Key_Delete || evento->key() == Qt::Key_Backspace) &&
        (Vazia() || lineEdit()->selectedText() == lineEdit()->text())) {
        m_digitados.clear();
        Limpa();
        evento->accept();
        return;
    }
    const QString texto = evento->text();
    const bool digito = texto.size() == 1 && texto[0].isDigit();
    if (digito) {
        // Collection starts only when typing begins at the first position or replaces the whole
        // text; once started, later digits are collected wherever the cursor moved.
        const bool doInicio =
            lineEdit()->cursorPosition() == 0 ||
            (lineEdit()->hasSelectedText() && lineEdit()->selectedText() == lineEdit()->text());
        if (m_digitados.isEmpty() && !doInicio) {
            QDateEdit::keyPressEvent(evento);
            return;
        }
        m_digitados += texto;
    } else if (texto != "/") {
        m_digitados.clear();
    }
    QDateEdit::keyPressEvent(evento);
    // Example: typing 31032024 collects eight digits, parsed as 31/03/2024 and set in one step
    // even if the part-by-part edit had rejected day 31. An invalid or out-of-range date is
    // dropped, and the edit keeps what QDateEdit made of the keys.
    if (m_digitados.size() == 8) {
        const QDate digitada = QDate::fromString(m_digitados, "ddMMyyyy");
        m_digitados.clear();
        if (digitada.isValid() && digitada >= minimumDate() && digitada <= maximumDate()) setDate(digitada);
    }
}

void TDataEdit::focusOutEvent(QFocusEvent* evento) {
    m_digitados.clear();
    QDateEdit::focusOutEvent(evento);
}

} // namespace app
