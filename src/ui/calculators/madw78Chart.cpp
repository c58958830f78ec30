#include "ui/calculators/madw78Chart.h"

madw78Chart::madw78Chart()
    : CapacityChartPage(QStringLiteral("madw78Chart")) {}
