#include "ui/calculators/sasw56Chart.h"

sasw56Chart::sasw56Chart()
    : CapacityChartPage(QStringLiteral("sasw56Chart")) {}
