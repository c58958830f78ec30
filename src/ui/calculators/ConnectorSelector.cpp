#include "ui/calculators/ConnectorSelector.h"

#include "platform/view/Navigator.h"
#include "ui/calculators/ChartPicker.h"
#include "ui/calculators/sadwChart.h"
#include "ui/calculators/saswChart.h"
#include "ui/shell/Chrome.h"

ConnectorSelector::ConnectorSelector() {
    setTitle(QStringLiteral("Please Select"));
    Chrome::standard(this);
    ChartPicker::build(this, QStringLiteral("Vent connector capacity: choose the kind of connector."),
                       {{QStringLiteral("btnChimneySizing"), QStringLiteral("Single Wall Connector"),
                         [this] { btnChimneySizing_clickHandler(); }},
                        {QStringLiteral("btnConnectorSizing"), QStringLiteral("Double Wall Connector"),
                         [this] { btnConnectorSizing_clickHandler(); }}},
                       false);
}

void ConnectorSelector::btnChimneySizing_clickHandler() {
    navigator()->push<saswChart>();
}

void ConnectorSelector::btnConnectorSizing_clickHandler() {
    navigator()->push<sadwChart>();
}
