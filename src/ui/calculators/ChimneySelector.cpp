#include "ui/calculators/ChimneySelector.h"

#include "platform/view/Application.h"
#include "platform/view/Navigator.h"
#include "ui/calculators/ChartPicker.h"
#include "ui/calculators/dwcvChart.h"
#include "ui/calculators/swcvChart.h"
#include "ui/shell/Chrome.h"

ChimneySelector::ChimneySelector() {
    setTitle(QStringLiteral("Please Select"));
    Chrome::standard(this);
    ChartPicker::build(this,
                       QStringLiteral("Common vent capacity: choose the kind of connectors that join the common vent."),
                       {{QStringLiteral("btnChimneySizing"), QStringLiteral("Single Wall Connectors"),
                         [this] { btnChimneySizing_clickHandler(); }},
                        {QStringLiteral("btnConnectorSizing"), QStringLiteral("Double Wall Connectors"),
                         [this] { btnConnectorSizing_clickHandler(); }}},
                       false);
}

void ChimneySelector::creationComplete() {
    Application::instance()->sendTrack(QStringLiteral("Gas Charts"));
}

void ChimneySelector::btnChimneySizing_clickHandler() {
    navigator()->push<swcvChart>();
}

void ChimneySelector::btnConnectorSizing_clickHandler() {
    navigator()->push<dwcvChart>();
}
