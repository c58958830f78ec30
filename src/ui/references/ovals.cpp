#include "ui/references/ovals.h"

#include "core/shell/ContentFiles.h"
#include "platform/view/Application.h"
#include "ui/references/ReferenceText.h"
#include "ui/shell/Chrome.h"
#include "ui/shell/SourcesLine.h"

#include <QLabel>
#include <QTextBrowser>
#include <QVBoxLayout>

ovals::ovals() {
    setTitle(QStringLiteral("Liner Ovalizing Chart (calculated)"));
    Chrome::standard(this);

    m_content = ReferenceText::addColumnPage(this);
    declareOrientationStates(QStringLiteral("landscape"));
    m_content->addWidget(SourcesLine::make(QStringLiteral("ovals")));
}

void ovals::creationComplete() {
    view1_creationCompleteHandler();
}

void ovals::view1_creationCompleteHandler() {
    ReferenceText::sendPing(QStringLiteral("Liner Ovalizing"));
}

// The chart is a table of text at the page's own size, read from the app's content. Landscape: at
// the group's full width, centred vertically. Portrait: below a top inset of 20.
void ovals::buildState(const QString& state) {
    const bool landscape = state == QLatin1String("landscape");
    auto* group = new QWidget;
    group->setObjectName(landscape ? QStringLiteral("landscapeGroup") : QStringLiteral("portraitGroup"));
    const ContentText page = ContentFiles::page(Application::instance()->storage(), QStringLiteral("ovals"));
    QTextBrowser* table = ReferenceText::makeTextArea(QStringLiteral("ovalTable"));
    if (page.ok())
        table->setHtml(page.text);
    else
        table->setPlainText(page.error);
    auto* column = new QVBoxLayout(group);
    column->setContentsMargins(0, landscape ? 0 : 20, 0, 0);
    column->addWidget(table, 1);
    (landscape ? m_landscape : m_portrait) = group;
}

void ovals::enterState(const QString& state) {
    const bool landscape = state == QLatin1String("landscape");
    ReferenceText::showGroup(m_content, landscape ? m_landscape : m_portrait, landscape ? m_portrait : m_landscape);
}
