#include "ui/calculators/sadw78Chart.h"

sadw78Chart::sadw78Chart()
    : CapacityChartPage(QStringLiteral("sadw78Chart")) {}
