#include "ui/calculators/saswChart.h"

#include "platform/view/Navigator.h"
#include "ui/calculators/ChartPicker.h"
#include "ui/calculators/masw34Chart.h"
#include "ui/calculators/masw56Chart.h"
#include "ui/calculators/masw78Chart.h"
#include "ui/shell/Chrome.h"

saswChart::saswChart() {
    setTitle(QStringLiteral("Select Chart"));
    Chrome::chartMenu(this, true);
    ChartPicker::build(this, QStringLiteral("Single wall connectors: choose the connector diameters."),
                       {{QStringLiteral("btn34m"), QStringLiteral("3\" - 4\""), [this] { btn34m_clickHandler(); }},
                        {QStringLiteral("btn56m"), QStringLiteral("5\" - 6\""), [this] { btn56m_clickHandler(); }},
                        {QStringLiteral("btn78m"), QStringLiteral("7\" - 8\""), [this] { btn78m_clickHandler(); }}},
                       false);
}

void saswChart::btn34m_clickHandler() {
    navigator()->push<masw34Chart>();
}

void saswChart::btn56m_clickHandler() {
    navigator()->push<masw56Chart>();
}

void saswChart::btn78m_clickHandler() {
    navigator()->push<masw78Chart>();
}
