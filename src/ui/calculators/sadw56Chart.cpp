#include "ui/calculators/sadw56Chart.h"

sadw56Chart::sadw56Chart()
    : CapacityChartPage(QStringLiteral("sadw56Chart")) {}
