#include "ui/guides/diagrams.h"

#include "ui/shell/Chrome.h"

diagrams::diagrams()
{
    setTitle(QStringLiteral("Diagram Library"));
    Chrome::standard(this);
}
