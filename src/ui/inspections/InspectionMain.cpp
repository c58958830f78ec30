#include "ui/inspections/InspectionMain.h"

#include "ui/shell/Chrome.h"

InspectionMain::InspectionMain()
{
    setTitle(QStringLiteral("Inspections"));
    Chrome::hiddenActionBar(this);
}
