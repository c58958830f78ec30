#include "ui/calculators/sadwChart.h"

#include "platform/view/Navigator.h"
#include "ui/calculators/ChartPicker.h"
#include "ui/calculators/madw34Chart.h"
#include "ui/calculators/madw56Chart.h"
#include "ui/calculators/madw78Chart.h"
#include "ui/shell/Chrome.h"

sadwChart::sadwChart() {
    setTitle(QStringLiteral("Select Chart"));
    Chrome::chartMenu(this, true);
    ChartPicker::build(this, QStringLiteral("Double wall connectors: choose the connector diameters."),
                       {{QStringLiteral("btn34m"), QStringLiteral("3\" - 4\""), [this] { btn34m_clickHandler(); }},
                        {QStringLiteral("btn56m"), QStringLiteral("5\" - 6\""), [this] { btn56m_clickHandler(); }},
                        {QStringLiteral("btn78m"), QStringLiteral("7\" - 8\""), [this] { btn78m_clickHandler(); }}},
                       false);
}

void sadwChart::btn34m_clickHandler() {
    navigator()->push<madw34Chart>();
}

void sadwChart::btn56m_clickHandler() {
    navigator()->push<madw56Chart>();
}

void sadwChart::btn78m_clickHandler() {
    navigator()->push<madw78Chart>();
}
