#include "ui/references/alloys.h"

#include "platform/controls/ItemList.h"
#include "ui/references/ReferenceText.h"
#include "ui/shell/Chrome.h"
#include "ui/shell/SourcesLine.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {
struct Alloy {
    const char* key;
    const char* caption;
    const char* heading;
    const char* description;
};

const Alloy alloyTable[] = {
    {"321", "321", "321  [Stainless Steel]",
     "A titanium-stabilised chromium-nickel stainless steel that resists intergranular corrosion even after "
     "exposure in the chromium carbide precipitation range of 800 to 1500 °F."},
    {"316ti", "316Ti", "316Ti  [Stainless Steel]",
     "316Ti is 316 stainless steel stabilised with titanium, so it does not sensitise at about 900 to 1,500 °F "
     "and keeps its strength at high temperature better than low-carbon 316L. It is chosen where corrosion is "
     "aggressive and temperatures run high; chimney liners and flexible ducting are among its uses."},
    {"316L", "316 / 316L", "316 / 316L  [Stainless Steel]",
     "316 and its low-carbon form 316L are austenitic stainless steels with 2 to 3% molybdenum, which makes them "
     "more resistant to general, pitting and crevice corrosion than chromium-nickel grades such as 304. They also "
     "have higher creep, stress-to-rupture and tensile strength at elevated temperatures."},
    {"304L", "304 / 304L", "304 / 304L  [Stainless Steel]",
     "304 is the classic 18-8 chromium-nickel austenitic alloy and one of the most widely used of the stainless "
     "family. 304L is its low-carbon form, which resists sensitising at welds."},
    {"AL", "AL 29-4C", "AL 29-4C®  [Stainless Steel]",
     "A superferritic stainless steel of about 29% chromium and 4% molybdenum that resists chloride pitting, "
     "crevice corrosion and stress corrosion cracking."},
    {"AL444", "AL 444", "AL 444  [Stainless Steel]",
     "ATI 444™ is a low-carbon, low-nitrogen ferritic stainless steel with about 18% chromium and 2% molybdenum. "
     "Columbium (niobium) and titanium stabilise it against intergranular corrosion."},
};

QList<Record> alloyRows() {
    QList<Record> rows;
    for (const Alloy& alloy : alloyTable)
        rows.append({{QStringLiteral("label"), QString::fromUtf8(alloy.caption)},
                     {QStringLiteral("sDesc"), QString::fromUtf8(alloy.key)}});
    return rows;
}
} // namespace

alloys::alloys() {
    setTitle(QStringLiteral("Stainless Steel Alloy Information"));
    Chrome::standard(this);

    m_content = ReferenceText::addColumnPage(this);
    declareOrientationStates(QStringLiteral("landscape"));
    m_content->addWidget(SourcesLine::make(QStringLiteral("alloys")));
}

QString alloys::alloyText(const QString& key) {
    for (const Alloy& alloy : alloyTable)
        if (key == QString::fromUtf8(alloy.key))
            return ReferenceText::underlined(ReferenceText::sized(QString::fromUtf8(alloy.heading), 24)) +
                   ReferenceText::breaks(2) + ReferenceText::sized(QString::fromUtf8(alloy.description), 18);
    return {};
}

void alloys::creationComplete() {
    initView();
}

void alloys::initView() {
    ReferenceText::sendPing(QStringLiteral("Alloys"));
    m_ta1->setHtml(ReferenceText::sized(QStringLiteral("Select an alloy to the left to see information."), 24));
}

ItemList* alloys::makeList(const QString& id) {
    auto* list = new ItemList;
    list->setObjectName(id);
    list->setRows(alloyRows());
    return list;
}

void alloys::buildState(const QString& state) {
    if (state == QLatin1String("landscape")) {
        m_landscape = new QWidget;
        m_landscape->setObjectName(QStringLiteral("landscapeGroup"));
        auto* row = new QHBoxLayout(m_landscape);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(8);
        m_AlloyList = makeList(QStringLiteral("AlloyList"));
        m_AlloyList->setFixedWidth(200);
        m_ta1 = ReferenceText::makeTextArea(QStringLiteral("ta1"));
        row->addWidget(m_AlloyList);
        row->addWidget(m_ta1, 1);
        connect(m_AlloyList, &ItemList::changed, this, &alloys::AlloyList_changeHandler);
    } else {
        m_portrait = new QWidget;
        m_portrait->setObjectName(QStringLiteral("portraitGroup"));
        auto* column = new QVBoxLayout(m_portrait);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(8);
        m_AlloyList0 = makeList(QStringLiteral("AlloyList0"));
        m_AlloyList0->setFixedHeight(6 * 58 + 4);
        m_ta0 = ReferenceText::makeTextArea(QStringLiteral("ta0"));
        m_ta0->setHtml(ReferenceText::sized(QStringLiteral("Choose an alloy above to read about it."), 18));
        column->addWidget(m_AlloyList0);
        column->addWidget(m_ta0, 1);
        connect(m_AlloyList0, &ItemList::changed, this, &alloys::AlloyList1_changeHandler);
    }
}

void alloys::enterState(const QString& state) {
    const bool landscape = state == QLatin1String("landscape");
    ReferenceText::showGroup(m_content, landscape ? m_landscape : m_portrait, landscape ? m_portrait : m_landscape);
}

void alloys::AlloyList_changeHandler(int index) {
    showAlloy(m_AlloyList, index, m_ta1);
}

void alloys::AlloyList1_changeHandler(int index) {
    showAlloy(m_AlloyList0, index, m_ta0);
}

void alloys::showAlloy(ItemList* list, int index, QTextBrowser* area) {
    if (index < 0 || index >= list->rows().size())
        return;
    const QString text = alloyText(list->rows().at(index).value(QStringLiteral("sDesc")).toString());
    if (!text.isEmpty())
        area->setHtml(text);
}
