#pragma once

#include "ui/calculators/CapacityChartPage.h"

class madw34Chart : public CapacityChartPage {
    Q_OBJECT
public:
    madw34Chart();
};
