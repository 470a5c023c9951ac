/*
 * Keeps a list of bindings between edit controls and row-set columns, each with a flag for whether
 * the user changed it. Liga connects to textEdited, activated and idClicked, signals that setText,
 * setCurrentIndex and setChecked do not raise, so the values Carrega puts into the controls never
 * set a flag. Delete on a combo box is caught by eventFilter and also counts as a change.
 * Descarrega reads only the flagged controls through Le, which turns each text into the column's
 * value or a message, and writes them into the row set.
 */
#include "stock/TLigacaoCampos.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QDate>
#include <QKeyEvent>
#include <QLineEdit>

#include <limits>

#include "stock/TModeloConjunto.h"

namespace estoque {

namespace {

// A date edit with an input mask gives "//" when nothing was typed.
bool SemDigitos(const QString& texto) {
    // Example: "" and "//" have no digits and count as empty, while "1/" goes on to be parsed and
    // fails.
    for (QChar c : texto)
        if (c.isDigit()) return false;
    return true;
}

} // namespace

TLigacaoCampos::TLigacaoCampos(QObject* pai) : QObject(pai) {}

void TLigacaoCampos::Liga(TTipo tipo, QWidget* controle, QButtonGroup* grupo, std::string campo) {
    // The index is taken before push_back and captured by the lambdas instead of a pointer,
    // because the vector may reallocate as more bindings are added.
    const std::size_t indice = m_ligacoes.size();
    m_ligacoes.push_back({tipo, controle, grupo, std::move(campo)});
    if (auto* edit = qobject_cast<QLineEdit*>(controle))
        connect(edit, &QLineEdit::textEdited, this, [this, indice] { Modifica(indice); });
    if (auto* lista = qobject_cast<QComboBox*>(controle)) {
        connect(lista, &QComboBox::activated, this, [this, indice] { Modifica(indice); });
        lista->installEventFilter(this);
    }
    if (grupo) connect(grupo, &QButtonGroup::idClicked, this, [this, indice] { Modifica(indice); });
}

void TLigacaoCampos::Texto(QLineEdit* edit, std::string campo) {
    Liga(TTipo::Texto, edit, nullptr, std::move(campo));
}
void TLigacaoCampos::Inteiro(QLineEdit* edit, std::string campo) {
    Liga(TTipo::Inteiro, edit, nullptr, std::move(campo));
}
void TLigacaoCampos::Real(QLineEdit* edit, std::string campo) {
    Liga(TTipo::Real, edit, nullptr, std::move(campo));
}
void TLigacaoCampos::Data(QLineEdit* edit, std::string campo) {
    Liga(TTipo::Data, edit, nullptr, std::move(campo));
}
void TLigacaoCampos::Lista(QComboBox* lista, std::string campo) {
    Liga(TTipo::Lista, lista, nullptr, std::move(campo));
}
void TLigacaoCampos::Opcoes(QButtonGroup* grupo, std::string campo) {
    Liga(TTipo::Opcoes, nullptr, grupo, std::move(campo));
}

void TLigacaoCampos::Modifica(std::size_t indice) {
    m_ligacoes[indice].modificado = true;
    emit Alterado();
}

bool TLigacaoCampos::Modificado() const {
    for (const TLigacao& l : m_ligacoes)
        if (l.modificado) return true;
    return false;
}

bool TLigacaoCampos::eventFilter(QObject* objeto, QEvent* evento) {
    // Only a bare Delete clears the choice; Shift+Delete and every other key reach the combo box
    // as usual.
    if (evento->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Delete &&
        static_cast<QKeyEvent*>(evento)->modifiers() == Qt::NoModifier) {
        for (std::size_t i = 0; i < m_ligacoes.size(); ++i) {
            if (m_ligacoes[i].controle != objeto || m_ligacoes[i].tipo != TTipo::Lista) continue;
            auto* lista = static_cast<QComboBox*>(m_ligacoes[i].controle);
            // With no current item, currentData is invalid and Le reads NULL; returning true keeps
            // the combo box from handling the key itself.
            lista->setCurrentIndex(-1);
            Modifica(i);
            return true;
        }
    }
    return QObject::eventFilter(objeto, evento);
}

void TLigacaoCampos::Carrega(const TConjuntoEditavel& conjunto) {
    // Without an open row set that is editing or positioned on a row, every control is emptied; a
    // bound column the row set lacks also shows empty.
    const bool comLinha = conjunto.aberto() && (conjunto.editando() || conjunto.atual() >= 0);
    for (TLigacao& l : m_ligacoes) {
        l.modificado = false;
        const TValor valor = comLinha && conjunto.indice(l.campo) ? conjunto.valor(l.campo) : TValor{};
        switch (l.tipo) {
        case TTipo::Texto:
        case TTipo::Inteiro:
        case TTipo::Real:
        case TTipo::Data:
            static_cast<QLineEdit*>(l.controle)->setText(TextoValor(valor));
            break;
        case TTipo::Lista: {
            auto* lista = static_cast<QComboBox*>(l.controle);
            const auto* chave = std::get_if<std::int64_t>(&valor);
            // findData gives -1 for a key no item carries, which leaves the list with no choice.
            lista->setCurrentIndex(chave ? lista->findData(QVariant::fromValue<qlonglong>(*chave)) : -1);
            break;
        }
        case TTipo::Opcoes: {
            const auto* id = std::get_if<std::int64_t>(&valor);
            QAbstractButton* botao = id ? l.grupo->button(static_cast<int>(*id)) : nullptr;
            if (botao) {
                botao->setChecked(true);
            } else if (QAbstractButton* marcado = l.grupo->checkedButton()) {
                // None of the values: no button is checked.
                const bool exclusivo = l.grupo->exclusive();
                // An exclusive group refuses to uncheck its checked button, so exclusivity is
                // lifted for the unchecking and then restored.
                l.grupo->setExclusive(false);
                marcado->setChecked(false);
                l.grupo->setExclusive(exclusivo);
            }
            break;
        }
        }
    }
}

std::optional<QString> TLigacaoCampos::Le(const TLigacao& l, TValor& valor) const {
    valor = TValor{};
    switch (l.tipo) {
    case TTipo::Texto: {
        const QString texto = static_cast<QLineEdit*>(l.controle)->text();
        // The text is not trimmed, so only a truly empty edit is NULL; an edit holding only spaces
        // is stored as it is.
        if (!texto.isEmpty()) valor = texto.toStdString();
        return std::nullopt;
    }
    case TTipo::Inteiro: {
        const QString texto = static_cast<QLineEdit*>(l.controle)->text().trimmed();
        if (texto.isEmpty()) return std::nullopt;
        bool ok = false;
        const qlonglong n = texto.toLongLong(&ok);
        // The value is kept as int64 but limited to int's range, so "3000000000" is refused.
        if (!ok || n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
            return tr("'%1' não é um valor inteiro válido.").arg(texto);
        valor = static_cast<std::int64_t>(n);
        return std::nullopt;
    }
    case TTipo::Real: {
        const QString texto = static_cast<QLineEdit*>(l.controle)->text().trimmed();
        if (texto.isEmpty()) return std::nullopt;
        bool ok = false;
        // The Brazilian locale is tried first, so "1,5" reads 1.5; a text it refuses is tried in
        // the C locale, which takes a decimal point.
        double n = LocaleNumeros().toDouble(texto, &ok);
        if (!ok) n = QLocale::c().toDouble(texto, &ok);
        if (!ok) return tr("'%1' não é um valor numérico válido.").arg(texto);
        valor = n;
        return std::nullopt;
    }
    case TTipo::Data: {
        const QString texto = static_cast<QLineEdit*>(l.controle)->text().trimmed();
        if (SemDigitos(texto)) return std::nullopt;
        // The format is strict and the date must exist, so "31/02/2024" is refused.
        const QDate d = QDate::fromString(texto, QStringLiteral("dd/MM/yyyy"));
        if (!d.isValid()) return tr("'%1' não é uma data válida.").arg(texto);
        valor = efd::Data(d.year(), d.month(), d.day());
        return std::nullopt;
    }
    case TTipo::Lista: {
        const QVariant chave = static_cast<QComboBox*>(l.controle)->currentData();
        if (chave.isValid()) valor = static_cast<std::int64_t>(chave.toLongLong());
        return std::nullopt;
    }
    case TTipo::Opcoes:
        if (l.grupo->checkedId() >= 0) valor = static_cast<std::int64_t>(l.grupo->checkedId());
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<QString> TLigacaoCampos::Descarrega(TConjuntoEditavel& conjunto) {
    // Cleared first so that ControleComErro() only names a control from this call.
    m_controleComErro = nullptr;
    for (TLigacao& l : m_ligacoes) {
        if (!l.modificado) continue;
        TValor valor;
        if (auto erro = Le(l, valor)) {
            m_controleComErro = l.controle;
            // The columns already written keep their values and cleared flags; this binding and
            // the later ones stay flagged, so the next call reads them again.
            return erro;
        }
        conjunto.define(l.campo, std::move(valor));
        l.modificado = false;
    }
    return std::nullopt;
}

} // namespace estoque
