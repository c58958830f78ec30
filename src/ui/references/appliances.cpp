#include "ui/references/appliances.h"

#include "platform/controls/ItemList.h"
#include "ui/references/ReferenceRenderers.h"
#include "ui/references/ReferenceText.h"
#include "ui/shell/Chrome.h"
#include "ui/shell/SourcesLine.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
QList<Record> rowsOf(const char* const table[][2], int count) {
    QList<Record> rows;
    for (int i = 0; i < count; ++i)
        rows.append({{QStringLiteral("sName"), QString::fromUtf8(table[i][0])},
                     {QStringLiteral("sDesc"), QString::fromUtf8(table[i][1])}});
    return rows;
}
} // namespace

appliances::appliances() {
    setTitle(QStringLiteral("Appliance Catagory Definitions"));
    Chrome::standard(this);

    m_content = ReferenceText::addColumnPage(this);
    declareOrientationStates(QStringLiteral("portrait"));
    m_content->addWidget(SourcesLine::make(QStringLiteral("appliances")));
}

QList<Record> appliances::categoryRows() {
    static const char* const table[][2] = {
        {"Category I",
         "Vent under negative (non-positive) pressure, and flue gas hot enough not to condense in the vent. Draft-hood "
         "and fan-assisted furnaces, boilers and water heaters. Connectors: Type B or Type L vent or a listed "
         "connector."},
        {"Category II",
         "Vent under negative pressure, but the flue gas may condense in the vent. Rare: sources differ on whether any "
         "are still made."},
        {"Category III",
         "Vent under positive pressure, flue gas that does not condense. Every joint must be gas-tight; often vented "
         "through a side wall. Commercial ones use double-wall vent or a 304 stainless liner with positive-pressure "
         "joints."},
        {"Category IV",
         "Vent under positive pressure, and the flue gas condenses: the 90 %+ AFUE condensing appliances. Sealed "
         "joints and a drain for the condensate; metal vents for them often have an AL 29-4C stainless inner wall."},
        {"Condensing or not",
         "Flue gas starts to condense in the vent at a combustion efficiency of about 83 to 84 % (sources give both "
         "figures); an appliance that loses 17 % or more up the flue is non-condensing."},
    };
    return rowsOf(table, int(std::size(table)));
}

QList<Record> appliances::classRows() {
    static const char* const table[][2] = {
        {"Residential and low-heat appliances",
         "Furnaces, boilers, water heaters, stoves, inserts and fireplaces of homes. Their flues are lined with clay "
         "to ASTM C315, a liner listed to UL 1777, or another approved lining that stands up to 1,800 °F (IMC 801)."},
        {"Medium-heat and high-heat appliances",
         "Industrial appliances with much hotter flue gas. Their chimneys are built and terminated to rules of their "
         "own: New York City, for one, wants the chimney of an appliance above 1,000 °F at least 20 ft above any "
         "construction within 50 ft."},
        {"Solid-fuel appliances",
         "Wood, coal and pellet stoves, inserts and furnaces. A single-wall connector keeps at least 18 in from "
         "combustibles unless listed protection allows less; the chimney is a lined masonry or listed factory-built "
         "one."},
        {"Gas appliances",
         "Sorted by their venting into Categories I to IV: turn the phone upright to read the categories."},
        {"Oil appliances",
         "Vent into a lined chimney, or into Type L vent (UL 641) where the appliance maker approves it."},
    };
    return rowsOf(table, int(std::size(table)));
}

void appliances::creationComplete() {
    view1_creationCompleteHandler();
}

void appliances::view1_creationCompleteHandler() {
    ReferenceText::sendPing(QStringLiteral("Appliance Types"));
}

ItemList* appliances::makeList(const QString& id, const QList<Record>& rows) {
    auto* list = new ItemList;
    list->setObjectName(id);
    list->setRenderer(ReferenceRenderers::appIR());
    list->setRows(rows);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    return list;
}

void appliances::buildState(const QString& state) {
    if (state == QLatin1String("portrait")) {
        m_hGroup = new QWidget;
        m_hGroup->setObjectName(QStringLiteral("hGroup"));
        auto* column = new QVBoxLayout(m_hGroup);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(8);
        column->addWidget(makeList(QStringLiteral("appList"), categoryRows()), 1);
        auto* hint = ReferenceText::makeLabel(
            QStringLiteral("Turn the phone sideways for the appliance classes that chimney standards use."));
        hint->setProperty("secondary", true);
        column->addWidget(hint);
    } else {
        m_landscape = new QWidget;
        m_landscape->setObjectName(QStringLiteral("landscapeGroup"));
        auto* row = new QHBoxLayout(m_landscape);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(8);
        row->addWidget(makeList(QStringLiteral("appList2"), classRows()), 1);
        auto* hint = ReferenceText::makeLabel(
            QStringLiteral("Turn the phone upright for the vented gas appliance categories I to IV."));
        hint->setProperty("secondary", true);
        hint->setFixedWidth(160);
        row->addWidget(hint, 0, Qt::AlignTop);
    }
}

void appliances::enterState(const QString& state) {
    const bool portrait = state == QLatin1String("portrait");
    ReferenceText::showGroup(m_content, portrait ? m_hGroup : m_landscape, portrait ? m_landscape : m_hGroup);
    setTitle(portrait ? QStringLiteral("Appl. Catagories") : QStringLiteral("Appliance Catagory Definitions"));
}
