#pragma once

#include <QObject>
#include <QString>

#include <optional>
#include <string>
#include <vector>

#include "stock/TConjuntoEditavel.h"

class QButtonGroup;
class QComboBox;
class QLineEdit;
class QWidget;

namespace estoque {

// Binds edit controls to the columns of a TConjuntoEditavel, as data-bound
// controls do: Carrega() shows the row (being edited or current), and what
// the user changes in a control goes back to its column through Descarrega().
// Only the controls the user changed are written, so a column nobody touched
// is never rewritten (a NULL stays NULL even though its edit shows "").
//
// Text edits: an empty text is NULL. Integer, real and date edits are read
// when written back; a text that is not such a value stops the writing with
// a message. Look-up lists keep the key of each entry in its item data (an
// integer); Delete empties the list's choice, which is NULL. Radio buttons
// store the id they have in their button group.
class TLigacaoCampos : public QObject {
    Q_OBJECT
public:
    explicit TLigacaoCampos(QObject* pai = nullptr);

    void Texto(QLineEdit* edit, std::string campo);
    void Inteiro(QLineEdit* edit, std::string campo);
    // Decimal comma or point.
    void Real(QLineEdit* edit, std::string campo);
    // "dd/mm/yyyy".
    void Data(QLineEdit* edit, std::string campo);
    void Lista(QComboBox* lista, std::string campo);
    void Opcoes(QButtonGroup* grupo, std::string campo);

    // Shows the row's values (empty controls when the row set is closed or
    // has no row) and forgets what the user had changed.
    void Carrega(const TConjuntoEditavel& conjunto);
    // Writes the controls the user changed into the row being edited
    // (putting the current row into editing when needed). On a value that
    // cannot be read, returns its message; the columns before it are written.
    std::optional<QString> Descarrega(TConjuntoEditavel& conjunto);
    // The control whose value Descarrega() could not read last; nullptr
    // after a Descarrega() without failure.
    QWidget* ControleComErro() const { return m_controleComErro; }
    // Whether the user changed a control since the last Carrega().
    bool Modificado() const;

signals:
    // The user changed a control.
    void Alterado();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    enum class TTipo { Texto, Inteiro, Real, Data, Lista, Opcoes };
    struct TLigacao {
        TTipo tipo;
        QWidget* controle = nullptr;
        QButtonGroup* grupo = nullptr;
        std::string campo;
        bool modificado = false;
    };
    void Liga(TTipo tipo, QWidget* controle, QButtonGroup* grupo, std::string campo);
    void Modifica(std::size_t indice);
    std::optional<QString> Le(const TLigacao& l, TValor& valor) const;

    std::vector<TLigacao> m_ligacoes;
    QWidget* m_controleComErro = nullptr;
};

} // namespace estoque
