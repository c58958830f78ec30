#pragma once

#include "ui/calculators/CapacityChartPage.h"

class sadw56Chart : public CapacityChartPage {
    Q_OBJECT
public:
    sadw56Chart();
};
