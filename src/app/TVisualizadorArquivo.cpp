/*
 * Shows a large ISO-8859-1 file by keeping its bytes in m_dados and the offset of each line start
 * in m_inicios; paintEvent reads only the lines and columns in sight through Limites. Carrega
 * fills m_dados in chunks, indexing each with IndexaAte and resizing the scroll bars as it goes.
 * m_versao lets a Limpa or new Carrega made during event processing stop the old read. The
 * selection is a range of whole lines, m_ancora to m_cursor, used by painting, copying and the
 * context menu.
 */
#include "app/TVisualizadorArquivo.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFile>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cstring>

#include "app/FuncoesJanela.h"

namespace app {

namespace {
// Bytes read between two chances for the window to process its events.
constexpr std::int64_t TamanhoPedaco = 4 * 1024 * 1024;
// Pixels left blank before the first character, counted both in the horizontal range and in
// painting.
constexpr int Margem = 4;
} // namespace

TVisualizadorArquivo::TVisualizadorArquivo(QWidget* pai) : QAbstractScrollArea(pai) {
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setCursor(Qt::IBeamCursor);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    AtualizaBarras();
}

bool TVisualizadorArquivo::Carrega(const QString& arquivo) {
    Limpa();
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const std::int64_t tamanho = f.size();
    // Taken before any events run and compared after each chunk.
    const std::uint64_t versao = m_versao;
    // The whole file is allocated up front so chunks are read straight into place; IndexaAte and
    // painting see only the first lidos bytes.
    m_dados.resize(static_cast<qsizetype>(tamanho));
    m_carregando = true;
    std::int64_t lidos = 0;
    while (lidos < tamanho) {
        const std::int64_t n =
            f.read(m_dados.data() + lidos, static_cast<qint64>(std::min(TamanhoPedaco, tamanho - lidos)));
        if (n <= 0) break;
        lidos += n;
        IndexaAte(lidos);
        AtualizaBarras();
        viewport()->update();
        // Events are handled between chunks so the window stays usable and the first lines show
        // while the rest is read. With 4 MiB chunks, a 400 MiB file gives about 100 rounds.
        ProcessaMensagens();
        // Cleared or replaced while the events were processed.
        if (versao != m_versao) return false;
    }
    m_carregando = false;
    // A read that stopped early (n <= 0) would leave a partial file; it is cleared instead of
    // shown in part.
    if (lidos < tamanho) {
        Limpa();
        return false;
    }
    AtualizaBarras();
    viewport()->update();
    return true;
}

void TVisualizadorArquivo::Limpa() {
    // Bumping the version makes a Carrega still inside its loop return false at its next check.
    ++m_versao;
    m_carregando = false;
    m_dados = QByteArray();
    m_inicios = {};
    m_indexado = 0;
    m_maiorLinha = 0;
    m_ancora = m_cursor = -1;
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    AtualizaBarras();
    viewport()->update();
}

// Scans only from m_indexado up to fim, so each chunk is searched once. The first call pushes
// offset 0 when there is data. Each newline closes the current line, records its length in
// m_maiorLinha (capped at 2^24), and opens the next line one byte later.
void TVisualizadorArquivo::IndexaAte(std::int64_t fim) {
    const char* dados = m_dados.constData();
    std::int64_t p = m_indexado;
    if (p == 0 && fim > 0) m_inicios.push_back(0);
    // Example: the bytes "ab\ncd" give starts 0 and 3, and both lines have length 2.
    while (p < fim) {
        const void* nl = std::memchr(dados + p, '\n', static_cast<std::size_t>(fim - p));
        if (!nl) break;
        const std::int64_t fimLinha = static_cast<const char*>(nl) - dados;
        m_maiorLinha = static_cast<int>(std::min<std::int64_t>(
            std::max<std::int64_t>(m_maiorLinha, fimLinha - m_inicios.back()), 1 << 24));
        p = fimLinha + 1;
        // A line break at the very end of the file starts no line.
        if (p < m_dados.size()) m_inicios.push_back(p);
    }
    // The last line, still without a newline and possibly extended by the next chunk, is measured
    // too; a later call measures it again with its new end.
    if (!m_inicios.empty())
        m_maiorLinha = static_cast<int>(
            std::min<std::int64_t>(std::max<std::int64_t>(m_maiorLinha, fim - m_inicios.back()), 1 << 24));
    m_indexado = fim;
}

std::pair<std::int64_t, std::int64_t> TVisualizadorArquivo::Limites(std::int64_t indice) const {
    const std::int64_t ini = m_inicios[static_cast<std::size_t>(indice)];
    // A line ends where the next one starts; the last line ends at the indexed part, which is the
    // whole file once loading has finished.
    std::int64_t fim = indice + 1 < QuantidadeLinhas() ? m_inicios[static_cast<std::size_t>(indice + 1)]
                                                       : std::min<std::int64_t>(m_indexado, m_dados.size());
    const char* dados = m_dados.constData();
    // Drops one \n and then one \r, so LF and CRLF endings are both excluded. Example: "ab\r\n"
    // starting at 0 gives the bounds 0..2.
    if (fim > ini && dados[fim - 1] == '\n') --fim;
    if (fim > ini && dados[fim - 1] == '\r') --fim;
    return {ini, fim};
}

QString TVisualizadorArquivo::Linha(std::int64_t indice) const {
    if (indice < 0 || indice >= QuantidadeLinhas()) return {};
    const auto [ini, fim] = Limites(indice);
    // Latin-1 maps each byte to one character, which is why byte offsets serve as character
    // columns in paintEvent.
    return QString::fromLatin1(m_dados.constData() + ini, static_cast<qsizetype>(fim - ini));
}

QString TVisualizadorArquivo::TextoSelecionado() const {
    if (m_ancora < 0) return {};
    // The anchor lies after the cursor when the selection was dragged upward, so the range is put
    // in order here.
    const std::int64_t de = std::min(m_ancora, m_cursor), ate = std::max(m_ancora, m_cursor);
    QString texto;
    for (std::int64_t i = de; i <= ate && i < QuantidadeLinhas(); ++i) {
        if (i > de) texto += QLatin1Char('\n');
        texto += Linha(i);
    }
    return texto;
}

bool TVisualizadorArquivo::MostraLinha(std::int64_t indice) {
    if (indice < 0 || indice >= QuantidadeLinhas()) return false;
    m_ancora = m_cursor = indice;
    const std::int64_t visiveis = std::max(1, viewport()->height() / AlturaLinha());
    verticalScrollBar()->setValue(static_cast<int>(std::max<std::int64_t>(0, indice - visiveis / 2)));
    viewport()->update();
    return true;
}

void TVisualizadorArquivo::SelecionaTudo() {
    if (QuantidadeLinhas() == 0) return;
    m_ancora = 0;
    m_cursor = QuantidadeLinhas() - 1;
    viewport()->update();
}

void TVisualizadorArquivo::Copia() const {
    // With no selection the clipboard is left untouched.
    if (m_ancora >= 0) QApplication::clipboard()->setText(TextoSelecionado());
}

int TVisualizadorArquivo::AlturaLinha() const {
    return fontMetrics().lineSpacing();
}

void TVisualizadorArquivo::AtualizaBarras() {
    const int altura = AlturaLinha();
    // The vertical bar counts lines, not pixels: its value is the first line shown, and its
    // maximum keeps the last page full.
    const int visiveis = std::max(1, viewport()->height() / altura);
    const std::int64_t linhas = QuantidadeLinhas();
    verticalScrollBar()->setRange(0, static_cast<int>(std::max<std::int64_t>(0, linhas - visiveis)));
    verticalScrollBar()->setPageStep(visiveis);
    verticalScrollBar()->setSingleStep(1);
    // The horizontal bar counts pixels: the longest line times the width of 'M', plus both
    // margins, with the range clamped to 2^30.
    const std::int64_t largura =
        std::int64_t{m_maiorLinha} * fontMetrics().horizontalAdvance(QLatin1Char('M')) + 2 * Margem;
    horizontalScrollBar()->setRange(
        0, static_cast<int>(std::clamp<std::int64_t>(largura - viewport()->width(), 0, 1 << 30)));
    horizontalScrollBar()->setPageStep(viewport()->width());
    horizontalScrollBar()->setSingleStep(fontMetrics().horizontalAdvance(QLatin1Char('M')) * 4);
}

void TVisualizadorArquivo::resizeEvent(QResizeEvent* evento) {
    QAbstractScrollArea::resizeEvent(evento);
    AtualizaBarras();
}

void TVisualizadorArquivo::paintEvent(QPaintEvent*) {
    QPainter p(viewport());
    const int altura = AlturaLinha();
    const int ascent = fontMetrics().ascent();
    const std::int64_t primeira = verticalScrollBar()->value();
    // Only the characters in sight are decoded: the font is fixed-width.
    const int larguraCaractere = std::max(1, fontMetrics().horizontalAdvance(QLatin1Char('M')));
    // Example: with 8-pixel characters and the bar at 84, drawing starts at character (84-4)/8 =
    // 10, at x = 4-84+80 = 0.
    const std::int64_t primeiroCaractere =
        std::max(0, horizontalScrollBar()->value() - Margem) / larguraCaractere;
    // The two extra characters cover the partly visible characters at both edges.
    const std::int64_t caracteres = viewport()->width() / larguraCaractere + 2;
    const int x =
        Margem - horizontalScrollBar()->value() + static_cast<int>(primeiroCaractere) * larguraCaractere;
    const std::int64_t de = std::min(m_ancora, m_cursor), ate = std::max(m_ancora, m_cursor);
    const QPalette& pal = palette();
    // One row per visible line; painting stops after the file's last line.
    for (int y = 0; y < viewport()->height(); y += altura) {
        const std::int64_t i = primeira + y / altura;
        if (i >= QuantidadeLinhas()) break;
        const bool selecionada = m_ancora >= 0 && i >= de && i <= ate;
        if (selecionada) {
            p.fillRect(QRect(0, y, viewport()->width(), altura), pal.color(QPalette::Highlight));
            p.setPen(pal.color(QPalette::HighlightedText));
        } else {
            p.setPen(pal.color(QPalette::Text));
        }
        const auto [ini, fim] = Limites(i);
        // A line shorter than the horizontal offset gives an empty string here.
        const std::int64_t de0 = std::min(fim, ini + primeiroCaractere);
        const std::int64_t ate0 = std::min(fim, de0 + caracteres);
        p.drawText(x, y + ascent,
                   QString::fromLatin1(m_dados.constData() + de0, static_cast<qsizetype>(ate0 - de0)));
    }
}

std::int64_t TVisualizadorArquivo::LinhaNoPonto(int y) const {
    // Points above the view count as its first row; points below the file map to its last line.
    const std::int64_t i = verticalScrollBar()->value() + std::max(0, y) / AlturaLinha();
    return std::clamp<std::int64_t>(i, 0, std::max<std::int64_t>(0, QuantidadeLinhas() - 1));
}

void TVisualizadorArquivo::mousePressEvent(QMouseEvent* evento) {
    if (QuantidadeLinhas() == 0 || evento->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(evento);
        return;
    }
    const std::int64_t i = LinhaNoPonto(evento->position().toPoint().y());
    // Shift extends the selection from the existing anchor. A plain click, or Shift with no
    // selection yet, starts a new one at the clicked line.
    if (!(evento->modifiers() & Qt::ShiftModifier) || m_ancora < 0) m_ancora = i;
    m_cursor = i;
    viewport()->update();
}

void TVisualizadorArquivo::mouseMoveEvent(QMouseEvent* evento) {
    if (!(evento->buttons() & Qt::LeftButton) || m_ancora < 0) return;
    const int y = evento->position().toPoint().y();
    // Dragging past the top or bottom scrolls one line per mouse move, so the selection can grow
    // beyond the visible lines.
    if (y < 0)
        verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
    else if (y > viewport()->height())
        verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    // y is capped to the last visible row so the cursor follows the scrolled edge.
    m_cursor = LinhaNoPonto(std::min(y, viewport()->height() - 1));
    viewport()->update();
}

void TVisualizadorArquivo::mouseReleaseEvent(QMouseEvent* evento) {
    // A release that ends a selection is accepted here and not passed to the base class.
    if (evento->button() == Qt::LeftButton && m_ancora >= 0)
        evento->accept();
    else
        QAbstractScrollArea::mouseReleaseEvent(evento);
}

void TVisualizadorArquivo::keyPressEvent(QKeyEvent* evento) {
    if (evento->matches(QKeySequence::Copy)) {
        Copia();
    } else if (evento->matches(QKeySequence::SelectAll)) {
        SelecionaTudo();
    } else if (evento->matches(QKeySequence::MoveToStartOfDocument)) {
        verticalScrollBar()->setValue(0);
    } else if (evento->matches(QKeySequence::MoveToEndOfDocument)) {
        verticalScrollBar()->setValue(verticalScrollBar()->maximum());
    } else {
        // Other keys get the scroll area's own handling, such as arrow and page keys scrolling the
        // view.
        QAbstractScrollArea::keyPressEvent(evento);
        return;
    }
    evento->accept();
}

void TVisualizadorArquivo::contextMenuEvent(QContextMenuEvent* evento) {
    QMenu menu(this);
    // The enabled state of each item follows the current selection and content, and the shortcut
    // text is shown beside it; the keys themselves reach keyPressEvent.
    QAction* copiar = menu.addAction(tr("Copiar"), this, &TVisualizadorArquivo::Copia);
    copiar->setShortcut(QKeySequence::Copy);
    copiar->setEnabled(m_ancora >= 0);
    QAction* tudo = menu.addAction(tr("Selecionar tudo"), this, &TVisualizadorArquivo::SelecionaTudo);
    tudo->setShortcut(QKeySequence::SelectAll);
    tudo->setEnabled(QuantidadeLinhas() > 0);
    menu.exec(evento->globalPos());
}

} // namespace app
