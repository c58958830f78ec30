#include "ui/calculators/masw56Chart.h"

masw56Chart::masw56Chart()
    : CapacityChartPage(QStringLiteral("masw56Chart")) {}
