#include "ui/guides/GuidePage.h"

#include "core/shell/ContentFiles.h"
#include "platform/controls/WebView.h"
#include "platform/view/Application.h"
#include "ui/shell/Chrome.h"

namespace {
// The action bar's share of the window, in device pixels, that the web view leaves uncovered.
const int topEdge = 70;
} // namespace

GuidePage::GuidePage(const QString& title, const QString& pageName) {
    const Storage& storage = Application::instance()->storage();
    const ContentText text = ContentFiles::page(storage, pageName);
    const ContentText sources = ContentFiles::sources(storage, pageName);
    m_document = text.ok() ? text.text : QStringLiteral("<p>%1</p>").arg(text.error.toHtmlEscaped());
    const QString closing =
        QStringLiteral("<p id=\"sources\">%1</p>").arg((sources.ok() ? sources.text : sources.error).toHtmlEscaped());
    const qsizetype end = m_document.lastIndexOf(QStringLiteral("</body>"));
    m_document.insert(end < 0 ? m_document.size() : end, closing);
    setTitle(title);
    Chrome::backOnly(this);
}

GuidePage::~GuidePage() {
    disposeSwv();
}

void GuidePage::creationComplete() {
    m_swv = new WebView(QStringLiteral("swv"));
    m_swv->attachTo(window());
    m_swv->loadString(m_document, QStringLiteral("text/html"));
    resizeSwv();
}

void GuidePage::removing() {
    disposeSwv();
}

void GuidePage::sizeChanged() {
    resizeSwv();
}

void GuidePage::resizeSwv() {
    if (!m_swv)
        return;
    const QSize window = WebView::deviceSize(m_swv->parentWidget());
    m_swv->setViewportRect(QRect(0, topEdge, window.width(), window.height() - topEdge));
}

void GuidePage::disposeSwv() {
    if (m_swv)
        m_swv->dispose();
    m_swv = nullptr;
}
