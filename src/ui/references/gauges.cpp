#include "ui/references/gauges.h"

#include "platform/controls/ItemList.h"
#include "platform/controls/Page.h"
#include "ui/references/ReferenceText.h"
#include "ui/shell/Chrome.h"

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
        "The lower the gauge number, the thicker the metal. Sources differ for 14 in to 16 in pipe: "
        "the 1974 NFPA 119B table calls for 20 gauge from 14 in to under 16 in and 16 gauge at 16 in; use the "
        "heavier metal there unless the code in force says otherwise."));
    note->setObjectName(QStringLiteral("gaugeNote"));
    note->setProperty("secondary", true);
    column->addWidget(note);
}

QList<Record> gauges::gaugeList() {
    QList<Record> rows;
    const char* const table[][2] = {
        {"< 6in. Pipe", "For less than 6in diameter pipe, use 26 Gauge."},
        {"6in. - 10in. Pipe", "For 6in to less than 10in pipe, use 24 Gauge."},
        {"10in. - 16in. Pipe", "For 10in to 16in pipe, use 22 Gauge pipe."},
    };
    for (const auto& row : table)
        rows.append({{QStringLiteral("label"), QString::fromUtf8(row[0])},
                     {QStringLiteral("data"), QString::fromUtf8(row[1])}});
    return rows;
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
