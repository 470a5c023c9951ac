#pragma once

#include <QAbstractScrollArea>
#include <QByteArray>

#include <cstdint>
#include <utility>
#include <vector>

namespace app {

// A read-only view of a text file in ISO-8859-1, fit for files of hundreds of
// megabytes: the file is read in chunks with the window's events processed in
// between, its line starts are indexed as the chunks arrive, and only the
// lines on screen are decoded and painted. No word wrap; both scroll bars.
// Whole lines are selected with the mouse (Shift extends, Ctrl+A selects
// all) and copied with Ctrl+C.
class TVisualizadorArquivo : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit TVisualizadorArquivo(QWidget* pai = nullptr);

    // Shows the file; false (and nothing shown) when it cannot be read. A
    // Limpa or another Carrega while the file is still being read stops the
    // reading.
    bool Carrega(const QString& arquivo);
    void Limpa();

    bool Carregando() const { return m_carregando; }
    std::int64_t QuantidadeLinhas() const { return static_cast<std::int64_t>(m_inicios.size()); }
    // A line without its line break.
    QString Linha(std::int64_t indice) const;
    // The selected lines joined by line breaks.
    QString TextoSelecionado() const;
    void SelecionaTudo();
    // Selects line `indice` (0 for the first) and scrolls it into the middle
    // of the view; false when the file has no such line.
    bool MostraLinha(std::int64_t indice);
    void Copia() const;

protected:
    void paintEvent(QPaintEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void contextMenuEvent(QContextMenuEvent* evento) override;

private:
    void IndexaAte(std::int64_t fim);
    void AtualizaBarras();
    std::int64_t LinhaNoPonto(int y) const;
    // The bytes of a line in m_dados, without its line break.
    std::pair<std::int64_t, std::int64_t> Limites(std::int64_t indice) const;
    int AlturaLinha() const;

    QByteArray m_dados;
    // Where each line starts in m_dados.
    std::vector<std::int64_t> m_inicios;
    std::int64_t m_indexado = 0;
    int m_maiorLinha = 0;
    bool m_carregando = false;
    // Changes on every Carrega and Limpa, so that a reading in progress
    // notices it was replaced.
    std::uint64_t m_versao = 0;
    // Selected lines, inclusive; -1 when none.
    std::int64_t m_ancora = -1;
    std::int64_t m_cursor = -1;
};

} // namespace app
