#include "ui/calculators/oilLiningCharts.h"

#include "ui/shell/Chrome.h"

oilLiningCharts::oilLiningCharts() {
    setTitle(QStringLiteral("Oil Lining Charts"));
    Chrome::standard(this);
}
