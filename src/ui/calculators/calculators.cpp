#include "ui/calculators/calculators.h"

#include "platform/controls/Page.h"
#include "platform/controls/TileGrid.h"
#include "platform/view/Assets.h"
#include "platform/view/Navigator.h"
#include "ui/calculators/HeatSheildCalc.h"
#include "ui/calculators/SingleMultiSelector.h"
#include "ui/calculators/ThermixCalc.h"
#include "ui/calculators/exhaustoDesc.h"
#include "ui/calculators/fireplaceSelector.h"
#include "ui/calculators/oilLiningCharts.h"
#include "ui/shell/Chrome.h"

#include <QVBoxLayout>

calculators::calculators() {
    setTitle(QStringLiteral("Handy Calculators"));
    Chrome::standard(this);

    // The tiles keep their touch size; a low window scrolls the page instead of squeezing them.
    auto* page = new Page;
    QVBoxLayout* column = page->column();
    column->setSpacing(16);

    column->addWidget(pictureLabel(QStringLiteral("assets/New_Brantwick_logo2.png"), 300));

    // The sixth button opens the fan sizer's read-me; its object name is only for finding it.
    auto* grid = new TileGrid;
    grid->addTile(QStringLiteral("btnFireplaceCalc"), QStringLiteral("Fireplace Liner"),
                  QStringLiteral("icons/calc/fireplace.png"), [this] { btnFireplaceCalc_clickHandler(); });
    grid->addTile(QStringLiteral("btnGasChart"), QStringLiteral("Gas Venting Charts"),
                  QStringLiteral("icons/calc/gas.png"), [this] { btnGasChart_clickHandler(); });
    grid->addTile(QStringLiteral("btnOilCharts"), QStringLiteral("Oil Liner Charts"),
                  QStringLiteral("icons/calc/oil.png"), [this] { btnOilCharts_clickHandler(); });
    grid->addTile(QStringLiteral("btnThermix"), QStringLiteral("Thermix Mix"), QStringLiteral("icons/calc/thermix.png"),
                  [this] { btnThermix_clickHandler(); });
    grid->addTile(QStringLiteral("btnHeatSheild"), QStringLiteral("Heat Shield"),
                  QStringLiteral("icons/calc/heatshield.png"), [this] { btnHeatSheild_clickHandler(); });
    grid->addTile(QStringLiteral("fanSizer"), QStringLiteral("Chimney Fan Sizer"), QStringLiteral("icons/calc/fan.png"),
                  [this] { fanSizer_clickHandler(); });
    column->addWidget(grid, 1);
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
