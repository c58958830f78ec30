#include "ui/references/fuelBTUs.h"

#include "core/shell/Settings.h"
#include "platform/controls/ItemList.h"
#include "platform/view/Style.h"
#include "ui/references/ReferenceRenderers.h"
#include "ui/references/ReferenceText.h"
#include "ui/shell/Chrome.h"
#include "ui/shell/OutsideLink.h"
#include "ui/shell/SourcesLine.h"

#include <QLabel>
#include <QPushButton>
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
    setTextLook(note, TextLook::Secondary);
    column->addWidget(note);
    auto* button2 = new QPushButton(QStringLiteral("Fuel Statistics on the Web"));
    button2->setObjectName(QStringLiteral("button2"));
    connect(button2, &QPushButton::clicked, this, &fuelBTUs::button2_clickHandler);
    column->addWidget(button2);
    column->addWidget(SourcesLine::make(QStringLiteral("fuelBTUs")));
}

QList<Record> fuelBTUs::fuelRows() {
    return ReferenceText::tableRows(QStringLiteral("fuelBTUs"));
}

void fuelBTUs::creationComplete() {
    view1_creationCompleteHandler();
}

void fuelBTUs::view1_creationCompleteHandler() {
    ReferenceText::sendPing(QStringLiteral("Fuel BTUs Chart"));
}

void fuelBTUs::button2_clickHandler() {
    OutsideLink::open(this, Settings::fuelStatsUrl, QStringLiteral("fuel statistics"));
}
