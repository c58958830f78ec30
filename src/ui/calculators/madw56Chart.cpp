#include "ui/calculators/madw56Chart.h"

madw56Chart::madw56Chart()
    : CapacityChartPage(QStringLiteral("madw56Chart")) {}
