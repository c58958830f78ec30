#include "ui/calculators/calculators.h"

#include "platform/controls/TileButton.h"
#include "platform/view/Assets.h"
#include "platform/view/Navigator.h"
#include "ui/calculators/HeatSheildCalc.h"
#include "ui/calculators/SingleMultiSelector.h"
#include "ui/calculators/ThermixCalc.h"
#include "ui/calculators/exhaustoDesc.h"
#include "ui/calculators/fireplaceSelector.h"
#include "ui/calculators/oilLiningCharts.h"
#include "ui/shell/Chrome.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

calculators::calculators() {
    setTitle(QStringLiteral("Handy Calculators"));
    Chrome::standard(this);

    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(16);

    auto* logo = new QLabel;
    logo->setObjectName(QStringLiteral("logo"));
    logo->setAlignment(Qt::AlignCenter);
    logo->setPixmap(
        assetPixmap(QStringLiteral("assets/New_Brantwick_logo2.png")).scaledToWidth(360, Qt::SmoothTransformation));
    column->addWidget(logo);

    // The sixth button opens the fan sizer's read-me; its object name is only for finding it.
    const struct {
        const char* id;
        const char* caption;
        const char* icon;
        void (calculators::*handler)();
    } buttons[] = {
        {"btnFireplaceCalc", "Fireplace Liner", "icons/calc/fireplace.png",
         &calculators::btnFireplaceCalc_clickHandler},
        {"btnGasChart", "Gas Venting Charts", "icons/calc/gas.png", &calculators::btnGasChart_clickHandler},
        {"btnOilCharts", "Oil Liner Charts", "icons/calc/oil.png", &calculators::btnOilCharts_clickHandler},
        {"btnThermix", "Thermix Mix", "icons/calc/thermix.png", &calculators::btnThermix_clickHandler},
        {"btnHeatSheild", "Heat Shield", "icons/calc/heatshield.png", &calculators::btnHeatSheild_clickHandler},
        {"fanSizer", "Chimney Fan Sizer", "icons/calc/fan.png", &calculators::fanSizer_clickHandler},
    };
    auto* grid = new QGridLayout;
    grid->setSpacing(8);
    int i = 0;
    for (const auto& b : buttons) {
        auto* tile =
            new TileButton(QString::fromLatin1(b.id), QString::fromLatin1(b.caption), QString::fromLatin1(b.icon));
        connect(tile, &QToolButton::clicked, this, b.handler);
        grid->addWidget(tile, i / 2, i % 2);
        ++i;
    }
    column->addLayout(grid, 1);
    addElement(page);
}

void calculators::btnFireplaceCalc_clickHandler() {
    navigator()->push<fireplaceSelector>();
}

void calculators::btnGasChart_clickHandler() {
    navigator()->push<SingleMultiSelector>();
}

void calculators::btnOilCharts_clickHandler() {
    navigator()->push<oilLiningCharts>();
}

void calculators::btnThermix_clickHandler() {
    navigator()->push<ThermixCalc>();
}

void calculators::btnHeatSheild_clickHandler() {
    navigator()->push<HeatSheildCalc>();
}

void calculators::fanSizer_clickHandler() {
    navigator()->push<exhaustoDesc>();
}
