#include "ui/calculators/masw34Chart.h"

masw34Chart::masw34Chart()
    : CapacityChartPage(QStringLiteral("masw34Chart")) {}
