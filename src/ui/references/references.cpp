#include "ui/references/references.h"

#include "platform/controls/ItemList.h"
#include "platform/view/Assets.h"
#include "platform/view/Navigator.h"
#include "ui/calculators/SingleMultiSelector.h"
#include "ui/calculators/oilLiningCharts.h"
#include "ui/guides/MainHomeView.h"
#include "ui/references/CO.h"
#include "ui/references/ReferenceRenderers.h"
#include "ui/references/ReferenceText.h"
#include "ui/references/alloys.h"
#include "ui/references/appliances.h"
#include "ui/references/clearances.h"
#include "ui/references/codes.h"
#include "ui/references/coverages.h"
#include "ui/references/diameters.h"
#include "ui/references/fuelBTUs.h"
#include "ui/references/gauges.h"
#include "ui/references/levels.h"
#include "ui/references/mortar/mortarMain.h"
#include "ui/references/offset.h"
#include "ui/references/ovals.h"
#include "ui/references/tepl/TeplMain.h"
#include "ui/shell/Chrome.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {
struct Entry {
    const char* name;
    const char* description;
    const char* icon;
    Navigator::Factory screen;
};

template <class V> Navigator::Factory screen() {
    return [] { return static_cast<View*>(new V); };
}

// In the order of the menu: the position of an entry decides what it opens.
const QList<Entry>& entries() {
    static const QList<Entry> list = {
        {"Gas Venting Charts", "Vent and connector capacity tables for gas appliances", "gasCharts",
         screen<SingleMultiSelector>()},
        {"Oil Liner Charts", "Liner sizes for oil-fired appliances", "oilCharts", screen<oilLiningCharts>()},
        {"Clearances", "Connectors, masonry chimneys, hearths and mantels", "clearances", screen<clearances>()},
        {"Wood Stove Troubleshooter", "Find the cause of a smoky or poorly drawing stove", "troubleshooter",
         screen<MainHomeView>()},
        {"Code References", "The codes and standards the trade works to", "codes", screen<codes>()},
        {"Levels of Inspection", "What Level 1, 2 and 3 inspections cover", "levels", screen<levels>()},
        {"Connector Pipe Gauges", "Metal thickness for single-wall connectors", "gauges", screen<gauges>()},
        {"Liner Diameters", "Round liner sizes and their areas in sq in", "diameters", screen<diameters>()},
        {"Stainless Alloys", "Liner and vent alloys: 304, 316, 321, AL 29-4C and more", "alloys", screen<alloys>()},
        {"Carbon Monoxide", "Sources, effects by ppm, symptoms and what to do", "co", screen<CO>()},
        {"Appliance Categories", "Vented gas appliance categories I to IV", "appliances", screen<appliances>()},
        {"Offset Chart", "Factory-built chimney offsets with 15° and 30° elbows", "offset", screen<offset>()},
        {"Chemical Coverages", "Coverage, temperature limits and cure times", "coverages", screen<coverages>()},
        {"Ovalizing Chart", "Oval sizes of round flexible liners", "ovals", screen<ovals>()},
        {"BTUs by Fuel Type", "Heat content of gas, oil, propane, wood and more", "fuels", screen<fuelBTUs>()},
        {"Mortar Types", "Mixes, uses and strengths of mortar types", "mortar", screen<mortarMain>()},
        {"TEPL", "Total equivalent pipe length of pellet vents", "tepl", screen<TeplMain>()},
    };
    return list;
}

QList<Record> menuRows() {
    QList<Record> rows;
    for (const Entry& entry : entries())
        rows.append(
            {{QStringLiteral("rName"), QString::fromUtf8(entry.name)},
             {QStringLiteral("rDesc"), QString::fromUtf8(entry.description)},
             {QStringLiteral("icon"), QStringLiteral("icons/references/%1.png").arg(QLatin1String(entry.icon))}});
    return rows;
}
} // namespace

references::references()
    : m_list(new ItemList) {
    setTitle(QStringLiteral("References"));
    Chrome::standard(this);

    auto* column = ReferenceText::addColumnPage(this);

    auto* logo = pictureLabel(QStringLiteral("assets/New_Brantwick_logo2.png"), 240);
    logo->setObjectName(QStringLiteral("logo"));
    column->addWidget(logo);

    m_list->setObjectName(QStringLiteral("refMainList"));
    m_list->setRenderer(ReferenceRenderers::ReferenceIconRenderer());
    m_list->setRows(menuRows());
    connect(m_list, &ItemList::changed, this, &references::refMainList_changeHandler);
    column->addWidget(m_list, 1);
}

void references::refMainList_changeHandler(int index) {
    if (index < 0 || index >= entries().size())
        return;
    navigator()->push(entries().at(index).screen, {});
}
