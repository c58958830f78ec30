#include "ui/references/levels.h"

#include "platform/controls/ItemList.h"
#include "ui/references/ReferenceText.h"
#include "ui/shell/Chrome.h"
#include "ui/shell/SourcesLine.h"

#include <QLabel>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {
const char* const level1 = "Scope:\n"
                           "\n"
                           "The readily accessible parts of:\n"
                           "• the chimney, inside and out\n"
                           "• the appliance\n"
                           "• the chimney connector\n"
                           "\n"
                           "\n"
                           "Access:\n"
                           "\n"
                           "Reached without tools or ladders. Look for:\n"
                           "• obstructions in the flue\n"
                           "• combustible deposits such as creosote\n"
                           "• a sound, well-fitted connector\n"
                           "\n"
                           "\n"
                           "When:\n"
                           "\n"
                           "• at the yearly sweeping and inspection\n"
                           "• when an appliance is swapped for one of the same type\n"
                           "\n"
                           "\n"
                           "Why:\n"
                           "\n"
                           "To confirm the chimney can go on serving the same use as before.";

const char* const level2 = "Scope:\n"
                           "\n"
                           "• everything in a Level 1\n"
                           "• construction and condition of the chimney\n"
                           "• enclosed spaces such as chases\n"
                           "• clearances to combustibles in the accessible areas\n"
                           "• liner material and flue size for the appliances served\n"
                           "• all flues of the chimney, inside and out, where accessible\n"
                           "\n"
                           "\n"
                           "Access:\n"
                           "\n"
                           "Doors and panels opened, hand tools or ladders used, nothing torn out:\n"
                           "• attics, crawl spaces and basements\n"
                           "• a video camera scan of the flue where needed\n"
                           "\n"
                           "\n"
                           "When:\n"
                           "\n"
                           "• a Level 1 cannot settle what was found\n"
                           "• a new appliance of another type, input or efficiency, or a new fuel\n"
                           "• before relining\n"
                           "• at the sale or transfer of the property\n"
                           "• after a chimney fire, lightning, an earthquake or other damaging event\n"
                           "\n"
                           "\n"
                           "Why:\n"
                           "\n"
                           "• to make sure the system suits the new appliance or use\n"
                           "• to find damage before the chimney goes back into service";

const char* const level3 = "Scope:\n"
                           "\n"
                           "• everything in a Level 1 and a Level 2\n"
                           "• concealed areas of the building and the chimney\n"
                           "• clearances to combustibles in those concealed areas\n"
                           "\n"
                           "\n"
                           "Access:\n"
                           "\n"
                           "• may mean removing parts of the building or the chimney\n"
                           "• only where a hazard is reasonably suspected\n"
                           "\n"
                           "\n"
                           "When:\n"
                           "\n"
                           "• a possible damage or hazard cannot be judged without looking into concealed areas\n"
                           "• a Level 2 cannot settle what was found\n"
                           "\n"
                           "\n"
                           "Why:\n"
                           "\n"
                           "To find and judge a hidden hazard before anyone relies on the chimney again.";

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

    auto* column = ReferenceText::addColumnPage(this);
    m_level->setObjectName(QStringLiteral("level"));
    m_level->setRows(levelList());
    m_level->setFixedHeight(3 * 58 + 4);
    column->addWidget(m_level);
    m_txtInfo->setPlainText(QStringLiteral("Choose a level above to read what it covers, how the sweep gets at "
                                           "it, when it is called for and why."));
    column->addWidget(m_txtInfo, 1);
    column->addWidget(SourcesLine::make(QStringLiteral("levels")));
}

QString levels::levelText(const QString& key) {
    if (key == QLatin1String("1"))
        return QString::fromUtf8(level1);
    if (key == QLatin1String("2"))
        return QString::fromUtf8(level2);
    if (key == QLatin1String("3"))
        return QString::fromUtf8(level3);
    return {};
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
        m_txtInfo->setPlainText(text);
}
