#include "ui/references/references.h"

#include "ui/shell/Chrome.h"

references::references()
{
    setTitle(QStringLiteral("References"));
    Chrome::standard(this);
}
