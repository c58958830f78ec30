#include "ui/reports/InspectionPDFList.h"

#include "ui/shell/Chrome.h"

InspectionPDFList::InspectionPDFList()
{
    setTitle(QStringLiteral("Inspection PDFs"));
    Chrome::backOnly(this, QStringLiteral("btnBack"));
}
