#include "ui/references/levels.h"

#include "core/shell/ContentFiles.h"
#include "platform/controls/ItemList.h"
#include "platform/controls/Page.h"
#include "platform/view/Application.h"
#include "ui/references/ReferenceText.h"
#include "ui/shell/Chrome.h"
#include "ui/shell/SourcesLine.h"

#include <QLabel>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {
QList<Record> levelList() {
    QList<Record> rows;
    for (const char* key : {"1", "2", "3"})
        rows.append({{QStringLiteral("label"), QStringLiteral("Level %1").arg(QLatin1String(key))},
                     {QStringLiteral("sDesc"), QLatin1String(key)}});
    return rows;
}
} // namespace

levels::levels()
    : m_level(new ItemList)
    , m_txtInfo(ReferenceText::makeTextArea(QStringLiteral("txtInfo"))) {
    setTitle(QStringLiteral("Types of Chimney Inspection (For more detail refer to NFPA 2006 14.3.1)"));
    Chrome::standard(this);

    // Turned, the page scrolls as one, so the level's text keeps a readable height under the list.
    auto* page = new Page;
    addElement(page);
    QVBoxLayout* column = page->column();
    m_level->setObjectName(QStringLiteral("level"));
    m_level->setRows(levelList());
    m_level->setFixedHeight(3 * 58 + 4);
    column->addWidget(m_level);
    m_txtInfo->setPlainText(QStringLiteral("Choose a level above to read what it covers, how the sweep gets at "
                                           "it, when it is called for and why."));
    m_txtInfo->setMinimumHeight(200);
    column->addWidget(m_txtInfo, 1);
    column->addWidget(SourcesLine::make(QStringLiteral("levels")));
}

QString levels::levelText(const QString& key) {
    if (key != QLatin1String("1") && key != QLatin1String("2") && key != QLatin1String("3"))
        return {};
    const ContentText text = ContentFiles::page(Application::instance()->storage(), QStringLiteral("levels-") + key);
    return text.ok() ? text.text : QStringLiteral("<p>%1</p>").arg(text.error.toHtmlEscaped());
}

void levels::creationComplete() {
    init();
}

void levels::init() {
    ReferenceText::sendPing(QStringLiteral("Levels Of Inspection"));
    connect(m_level, &ItemList::changed, this, &levels::sections_changeHandler);
}

void levels::sections_changeHandler(int index) {
    if (index < 0 || index >= m_level->rows().size())
        return;
    const QString text = levelText(m_level->rows().at(index).value(QStringLiteral("sDesc")).toString());
    if (!text.isEmpty())
        m_txtInfo->setHtml(text);
}
