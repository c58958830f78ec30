#include "ui/calculators/dwcvChart.h"

dwcvChart::dwcvChart()
    : CapacityChartPage(QStringLiteral("dwcvChart")) {}
