#include "ui/calculators/gasReduction.h"

#include "ui/shell/Chrome.h"

gasReduction::gasReduction()
{
    setTitle(QStringLiteral("Gas BTU Reduction"));
    Chrome::standard(this);
}
