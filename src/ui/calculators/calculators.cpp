#include "ui/calculators/calculators.h"

#include "ui/shell/Chrome.h"

calculators::calculators()
{
    setTitle(QStringLiteral("Handy Calculators"));
    Chrome::standard(this);
}
