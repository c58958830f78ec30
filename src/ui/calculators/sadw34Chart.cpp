#include "ui/calculators/sadw34Chart.h"

sadw34Chart::sadw34Chart()
    : CapacityChartPage(QStringLiteral("sadw34Chart")) {}
