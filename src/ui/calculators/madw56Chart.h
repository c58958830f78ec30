#pragma once

#include "ui/calculators/CapacityChartPage.h"

class madw56Chart : public CapacityChartPage {
    Q_OBJECT
public:
    madw56Chart();
};
