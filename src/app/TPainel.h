#pragma once

#include <QFrame>

class QLabel;
class QBoxLayout;

namespace app {

// A panel of a window: a framed area with its numbered heading on top and its
// controls below. The controls are direct children of the panel, so that
// HabilitaPainel reaches them; nested panels are left alone by it.
class TPainel : public QFrame {
    Q_OBJECT
public:
    TPainel(const QString& titulo, QWidget* pai = nullptr);

    QLabel* Titulo() const { return m_titulo; }
    // Where the panel's controls go (their parent becomes the panel).
    QBoxLayout* Conteudo() const { return m_conteudo; }

private:
    QLabel* m_titulo;
    QBoxLayout* m_conteudo;
};

} // namespace app
