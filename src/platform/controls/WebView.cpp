#include "platform/controls/WebView.h"

#include <QScrollBar>
#include <QScroller>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextTable>

namespace {
// A one-column table that spans the page is only a frame around the text. Its width is the
// widest of its contents, so a wide inner table would make every paragraph as wide as that
// table; its cells' contents take its place, and only the inner table stays wider than the view.
bool isLayoutTable(const QTextTable* table) {
    return table->columns() == 1;
}

void unwrapLayoutTables(QTextDocument* document) {
    const QList<QTextFrame*> frames = document->rootFrame()->childFrames();
    for (auto it = frames.crbegin(); it != frames.crend(); ++it) {
        auto* table = qobject_cast<QTextTable*>(*it);
        if (!table || !isLayoutTable(table))
            continue;
        struct Cell {
            QTextBlock first;
            QTextDocumentFragment contents;
        };
        QList<Cell> cells;
        for (int row = 0; row < table->rows(); ++row) {
            const QTextTableCell cell = table->cellAt(row, 0);
            QTextCursor contents = cell.firstCursorPosition();
            contents.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
            cells.append({contents.document()->findBlock(cell.firstPosition()), QTextDocumentFragment(contents)});
        }
        QTextCursor at(document);
        at.setPosition(table->firstPosition() - 1);
        // An inserted fragment's first paragraph takes the format of the paragraph it lands in.
        QList<QPair<QTextBlockFormat, QTextCharFormat>> firstFormats;
        for (const Cell& cell : cells)
            firstFormats.append({cell.first.blockFormat(), cell.first.charFormat()});
        table->removeRows(0, table->rows());
        for (int i = 0; i < cells.size(); ++i) {
            at.insertBlock(firstFormats[i].first, firstFormats[i].second);
            at.insertFragment(cells[i].contents);
        }
    }
}
} // namespace

WebView::WebView(const QString& id) {
    setObjectName(id);
    setOpenLinks(true);
    setOpenExternalLinks(false);
    setFrameShape(QFrame::NoFrame);
    setStyleSheet(QStringLiteral("QTextBrowser { background: #FFFFFF; color: #1B1B1B; font-size: 16px; }"));
    setLineWrapMode(QTextEdit::FixedPixelWidth);
    // Lines break between words only; a word wider than its table cell widens the table instead.
    QTextOption wrapping = document()->defaultTextOption();
    wrapping.setWrapMode(QTextOption::WordWrap);
    document()->setDefaultTextOption(wrapping);
    QScroller::grabGesture(viewport(), QScroller::LeftMouseButtonGesture);
    hide();
}

void WebView::attachTo(QWidget* window) {
    setParent(window);
    show();
    raise();
}

void WebView::loadString(const QString& text, const QString& mimeType) {
    if (mimeType == QLatin1String("text/html")) {
        setHtml(text);
        unwrapLayoutTables(document());
    } else
        setPlainText(text);
    moveCursor(QTextCursor::Start);
    verticalScrollBar()->setValue(0);
}

void WebView::setViewportRect(const QRect& devicePixels) {
    m_viewport = devicePixels;
    const qreal ratio = parentWidget() ? parentWidget()->devicePixelRatioF() : devicePixelRatioF();
    setGeometry(QRectF(devicePixels.x() / ratio, devicePixels.y() / ratio, devicePixels.width() / ratio,
                       devicePixels.height() / ratio)
                    .toRect());
    // Text wraps at the view's width; only a table that is wider by its own fixed widths scrolls sideways.
    setLineWrapColumnOrWidth(viewport()->width());
    // Lay the whole page out now, so that the scroll range reaches its end at once.
    document()->size();
}

void WebView::dispose() {
    hide();
    setParent(nullptr);
    deleteLater();
}

QSize WebView::deviceSize(const QWidget* window) {
    const qreal ratio = window->devicePixelRatioF();
    return QSize(qRound(window->width() * ratio), qRound(window->height() * ratio));
}
