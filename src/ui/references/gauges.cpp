#include "ui/references/gauges.h"

#include "platform/controls/ItemList.h"
#include "platform/controls/Page.h"
#include "platform/view/Style.h"
#include "ui/references/ReferenceText.h"
#include "ui/shell/Chrome.h"
#include "ui/shell/SourcesLine.h"

#include <QLabel>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {
// Three wrapped lines of the answer, with the area's padding and frame.
constexpr int answerHeight = 3 * 26 + 2 * 8 + 2 * 4 + 2;
} // namespace

gauges::gauges()
    : m_lstPipes(new ItemList)
    , m_lblSize(ReferenceText::makeTextArea(QStringLiteral("lblSize"))) {
    setTitle(QStringLiteral("Metal Gauge SINGLE-WALL METAL PIPE CONNECTORS"));
    Chrome::standard(this);

    // The page scrolls, so that turned on its side the list and the answer keep their heights.
    auto* page = new Page;
    addElement(page);
    QVBoxLayout* column = page->column();
    m_lstPipes->setObjectName(QStringLiteral("lstPipes"));
    m_lstPipes->setRows(gaugeList());
    m_lstPipes->setFixedHeight(3 * 58 + 4);
    connect(m_lstPipes, &ItemList::changed, this, &gauges::lstPipes_changeHandler);
    column->addWidget(m_lstPipes);
    m_lblSize->setPlainText(QStringLiteral("Choose the pipe diameter above to see the lightest gauge allowed."));
    m_lblSize->setStyleSheet(m_lblSize->styleSheet() + QStringLiteral("QTextBrowser { font-size: 22px; }"));
    m_lblSize->setMinimumHeight(answerHeight);
    column->addWidget(m_lblSize, 1);
    auto* note = ReferenceText::makeLabel(QStringLiteral(
        "The lower the gauge number, the thicker the metal. The rows follow the residential code's table for "
        "single-wall metal pipe connectors (IRC Table M1803.3.1). Some editions of the chimney standard ask for "
        "heavier metal from 14 in up: the 1974 NFPA 119B table calls for 20 gauge from 14 in to under 16 in and "
        "16 gauge at 16 in; use the heavier metal there unless the code in force says otherwise."));
    note->setObjectName(QStringLiteral("gaugeNote"));
    setTextLook(note, TextLook::Secondary);
    column->addWidget(note);
    column->addWidget(SourcesLine::make(QStringLiteral("gauges")));
}

QList<Record> gauges::gaugeList() {
    return ReferenceText::tableRows(QStringLiteral("gauges"));
}

void gauges::creationComplete() {
    view1_creationCompleteHandler();
}

void gauges::view1_creationCompleteHandler() {
    ReferenceText::sendPing(QStringLiteral("Gauges"));
}

void gauges::lstPipes_changeHandler(int index) {
    if (index < 0 || index >= m_lstPipes->rows().size())
        return;
    m_lblSize->setPlainText(m_lstPipes->rows().at(index).value(QStringLiteral("data")).toString());
}
