#pragma once

#include "ui/calculators/CapacityChartPage.h"

class sasw78Chart : public CapacityChartPage {
    Q_OBJECT
public:
    sasw78Chart();
};
