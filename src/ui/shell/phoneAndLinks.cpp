#include "ui/shell/phoneAndLinks.h"

#include "ui/shell/Chrome.h"

phoneAndLinks::phoneAndLinks()
{
    setTitle(QStringLiteral("Phone Numbers and Links"));
    Chrome::standard(this);
}
