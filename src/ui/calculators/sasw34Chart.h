#pragma once

#include "ui/calculators/CapacityChartPage.h"

class sasw34Chart : public CapacityChartPage {
    Q_OBJECT
public:
    sasw34Chart();
};
