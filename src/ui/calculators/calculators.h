#pragma once

#include "platform/view/View.h"

// Handy Calculators: the menu of the sizing calculators and venting charts.
class calculators : public View {
    Q_OBJECT
public:
    calculators();

    void btnFireplaceCalc_clickHandler();
    void btnGasChart_clickHandler();
    void btnOilCharts_clickHandler();
    void btnThermix_clickHandler();
    void btnHeatSheild_clickHandler();
    void fanSizer_clickHandler();
};
