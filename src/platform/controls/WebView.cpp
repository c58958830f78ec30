#include "platform/controls/WebView.h"

#include <QScrollBar>
#include <QScroller>

WebView::WebView(const QString& id) {
    setObjectName(id);
    setOpenLinks(true);
    setOpenExternalLinks(false);
    setFrameShape(QFrame::NoFrame);
    setStyleSheet(QStringLiteral("QTextBrowser { background: #FFFFFF; color: #1B1B1B; font-size: 16px; }"));
    setLineWrapMode(QTextEdit::FixedPixelWidth);
    QScroller::grabGesture(viewport(), QScroller::LeftMouseButtonGesture);
    hide();
}

void WebView::attachTo(QWidget* window) {
    setParent(window);
    show();
    raise();
}

void WebView::loadString(const QString& text, const QString& mimeType) {
    if (mimeType == QLatin1String("text/html"))
        setHtml(text);
    else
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
