#include "ui/calculators/masw78Chart.h"

masw78Chart::masw78Chart()
    : CapacityChartPage(QStringLiteral("masw78Chart")) {}
