#include "ui/jobsheets/JobSheetMain.h"

#include "ui/shell/Chrome.h"

JobSheetMain::JobSheetMain()
{
    setTitle(QStringLiteral("Job Sheets"));
    Chrome::standard(this);
}
