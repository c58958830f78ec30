#include "ui/references/CO.h"

#include "core/shell/ContentFiles.h"
#include "platform/view/Application.h"
#include "platform/view/ViewChrome.h"
#include "ui/references/ReferenceText.h"
#include "ui/shell/Chrome.h"
#include "ui/shell/SourcesLine.h"

#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

CO::CO()
    : m_coText(ReferenceText::makeTextArea(QStringLiteral("coText"))) {
    setTitle(QStringLiteral("CO Toxicity Information"));
    Chrome::standard(this);

    auto* column = ReferenceText::addColumnPage(this);
    column->addWidget(m_coText);
    declareOrientationStates(QStringLiteral("portrait"));
    column->addWidget(SourcesLine::make(QStringLiteral("CO")));
}

QString CO::pageText() {
    const ContentTable sections = ContentFiles::table(Application::instance()->storage(), QStringLiteral("CO"));
    if (!sections.error.isEmpty())
        return ReferenceText::sized(sections.error, 18);
    QString html;
    for (int i = 0; i < sections.rows.size(); ++i) {
        const Record& section = sections.rows[i];
        html +=
            ReferenceText::underlined(ReferenceText::sized(section.value(QStringLiteral("heading")).toString(), 22)) +
            ReferenceText::breaks(2) + ReferenceText::bulletList(section.value(QStringLiteral("items")).toStringList());
        if (i + 1 < sections.rows.size())
            html += ReferenceText::breaks(2);
    }
    return html;
}

void CO::creationComplete() {
    initView();
}

void CO::initView() {
    ReferenceText::sendPing(QStringLiteral("CO"));
    m_coText->setHtml(pageText());
}

// Landscape shifts the menu button 33 to the left of its place in the action bar.
void CO::enterState(const QString& state) {
    if (auto* menuButton = chrome()->findChild<QPushButton*>(QStringLiteral("visitus")))
        menuButton->setStyleSheet(state == QLatin1String("landscape") ? QStringLiteral("margin-right: 33px;")
                                                                      : QString());
}
