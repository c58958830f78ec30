#pragma once

#include "ui/calculators/CapacityChartPage.h"

class sadw78Chart : public CapacityChartPage {
    Q_OBJECT
public:
    sadw78Chart();
};
