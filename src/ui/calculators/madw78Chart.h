#pragma once

#include "ui/calculators/CapacityChartPage.h"

class madw78Chart : public CapacityChartPage {
    Q_OBJECT
public:
    madw78Chart();
};
