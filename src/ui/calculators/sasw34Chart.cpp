#include "ui/calculators/sasw34Chart.h"

sasw34Chart::sasw34Chart()
    : CapacityChartPage(QStringLiteral("sasw34Chart")) {}
