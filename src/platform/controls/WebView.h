#pragma once

#include <QRect>
#include <QTextBrowser>

// The native web view: a browser laid over the app's window, placed by a viewport rectangle in
// the window's own device pixels. It shows an HTML text and follows in-page anchors by itself.
// Its owner creates it, attaches it and disposes of it; nothing else holds it.
class WebView : public QTextBrowser {
    Q_OBJECT
public:
    explicit WebView(const QString& id);

    // Lays the web view over the window, above every screen.
    void attachTo(QWidget* window);
    // Loads a text of the given MIME type ("text/html" or "text/plain"), with no base address.
    void loadString(const QString& text, const QString& mimeType = QStringLiteral("text/html"));

    // The rectangle in the window's device pixels; the widget geometry follows from it.
    void setViewportRect(const QRect& devicePixels);
    QRect viewportRect() const { return m_viewport; }

    // Takes the web view off the window and frees it.
    void dispose();

    // The full size of a window in its device pixels.
    static QSize deviceSize(const QWidget* window);

private:
    QRect m_viewport;
};
