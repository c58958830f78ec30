#include "ui/references/fuelBTUs.h"

#include "platform/controls/ItemList.h"
#include "platform/view/Application.h"
#include "ui/references/ReferenceRenderers.h"
#include "ui/references/ReferenceText.h"
#include "ui/shell/Chrome.h"
#include "ui/shell/SourcesLine.h"

#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

fuelBTUs::fuelBTUs() {
    setTitle(QStringLiteral("Btus / Fuel Type"));
    Chrome::standard(this);

    auto* column = ReferenceText::addColumnPage(this);
    auto* list = new ItemList;
    list->setObjectName(QStringLiteral("fuelList"));
    list->setRenderer(ReferenceRenderers::FuelTypeRenderer());
    list->setRows(fuelRows());
    list->setSelectionMode(QAbstractItemView::NoSelection);
    column->addWidget(list, 1);
    auto* note = ReferenceText::makeLabel(QStringLiteral(
        "Heat held in the fuel, before appliance efficiency. Figures: US Energy Information Administration (2019 "
        "data), University of Connecticut and University of Kentucky Forestry tables; firewood tables differ by 10 "
        "to 20 %."));
    note->setProperty("secondary", true);
    column->addWidget(note);
    auto* button2 = new QPushButton(QStringLiteral("Fuel Statistics on the Web"));
    button2->setObjectName(QStringLiteral("button2"));
    connect(button2, &QPushButton::clicked, this, &fuelBTUs::button2_clickHandler);
    column->addWidget(button2);
    column->addWidget(SourcesLine::make(QStringLiteral("fuelBTUs")));
}

QList<Record> fuelBTUs::fuelRows() {
    const char* const table[][2] = {
        {"Natural gas", "1,037 Btu per cubic foot; 100,000 Btu per therm"},
        {"Propane", "91,452 Btu per gallon"},
        {"No. 2 heating oil", "138,500 Btu per gallon"},
        {"Kerosene", "135,000 Btu per gallon"},
        {"Electricity", "3,412 Btu per kWh"},
        {"Firewood, any", "About 20,000,000 Btu per cord (an estimate that ignores species and moisture)"},
        {"Firewood, softwood", "10,000,000 to 15,000,000 Btu per cord"},
        {"Firewood, hardwood", "18,000,000 to 24,000,000 Btu per cord"},
        {"Hickory", "29,300,000 Btu per cord, air-dried to 20 % moisture"},
        {"White oak", "27,900,000 Btu per cord, air-dried to 20 % moisture"},
        {"Red oak", "25,900,000 Btu per cord, air-dried to 20 % moisture"},
        {"Sugar maple", "25,900,000 Btu per cord, air-dried to 20 % moisture"},
        {"White ash", "24,600,000 Btu per cord, air-dried to 20 % moisture"},
        {"Black cherry", "20,500,000 Btu per cord, air-dried to 20 % moisture"},
        {"Silver maple", "19,300,000 Btu per cord, air-dried to 20 % moisture"},
        {"White pine", "15,000,000 Btu per cord, air-dried to 20 % moisture"},
        {"Wood pellets", "16,000,000 to 16,500,000 Btu per ton (sources differ)"},
        {"Anthracite coal", "About 26,000,000 Btu per short ton (13,000 Btu per lb); other tables give 24 to 28 "
                            "million"},
        {"Bituminous coal", "About 24,000,000 Btu per short ton (12,000 Btu per lb)"},
        {"Shelled corn", "7,800 to 8,500 Btu per lb; one chart gives 7,000"},
    };
    QList<Record> rows;
    for (const auto& row : table)
        rows.append({{QStringLiteral("fuelType"), QString::fromUtf8(row[0])},
                     {QStringLiteral("btuText"), QString::fromUtf8(row[1])}});
    return rows;
}

void fuelBTUs::creationComplete() {
    view1_creationCompleteHandler();
}

void fuelBTUs::view1_creationCompleteHandler() {
    ReferenceText::sendPing(QStringLiteral("Fuel BTUs Chart"));
}

void fuelBTUs::button2_clickHandler() {
    const QString address = Application::instance()->setting(QStringLiteral("fuelStatsUrl"));
    if (!address.isEmpty())
        Application::instance()->services().launcher->open(QUrl(address));
}
