#include "ui/reports/businessInfoMain.h"

#include "ui/shell/Chrome.h"

businessInfoMain::businessInfoMain()
{
    setTitle(QStringLiteral("businessInfoMain"));
    Chrome::backOnly(this);
}
