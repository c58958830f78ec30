#pragma once

#include "ui/calculators/CapacityChartPage.h"

class sadw34Chart : public CapacityChartPage {
    Q_OBJECT
public:
    sadw34Chart();
};
