#include "ui/calculators/madw34Chart.h"

madw34Chart::madw34Chart()
    : CapacityChartPage(QStringLiteral("madw34Chart")) {}
