#include "ui/calculators/swcvChart.h"

swcvChart::swcvChart()
    : CapacityChartPage(QStringLiteral("swcvChart")) {}
