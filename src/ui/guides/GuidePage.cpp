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
    const ContentText text = ContentFiles::page(Application::instance()->storage(), pageName);
    m_document = text.ok() ? text.text : QStringLiteral("<p>%1</p>").arg(text.error.toHtmlEscaped());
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
