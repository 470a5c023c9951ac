#include "app/TPainel.h"

#include <QLabel>
#include <QVBoxLayout>

namespace app {

// Builds a styled frame whose vertical layout holds the heading label, named tituloPainel so a
// style sheet can target it, followed by the nested Conteudo layout for the controls.
TPainel::TPainel(const QString& titulo, QWidget* pai) : QFrame(pai) {
    setFrameShape(QFrame::StyledPanel);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 8);
    layout->setSpacing(6);
    m_titulo = new QLabel(titulo, this);
    m_titulo->setObjectName("tituloPainel");
    layout->addWidget(m_titulo);
    m_conteudo = new QVBoxLayout;
    m_conteudo->setSpacing(6);
    layout->addLayout(m_conteudo);
}

} // namespace app
