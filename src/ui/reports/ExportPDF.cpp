#include "ui/reports/ExportPDF.h"

#include "ui/shell/Chrome.h"

ExportPDF::ExportPDF() {
    setTitle(QStringLiteral("1. Export PDF"));
    Chrome::noViewChrome(this);
}
