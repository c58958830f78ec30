#include "ui/chasecovers/chaseMain.h"

#include "ui/shell/Chrome.h"

chaseMain::chaseMain()
{
    setTitle(QStringLiteral("Chase Covers"));
    Chrome::standard(this);
}
