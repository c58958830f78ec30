#include "ui/calculators/sasw78Chart.h"

sasw78Chart::sasw78Chart()
    : CapacityChartPage(QStringLiteral("sasw78Chart")) {}
