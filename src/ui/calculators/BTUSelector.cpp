#include "ui/calculators/BTUSelector.h"

#include "platform/view/Navigator.h"
#include "ui/calculators/ChartPicker.h"
#include "ui/calculators/ChimneySelector.h"
#include "ui/calculators/ConnectorSelector.h"
#include "ui/shell/Chrome.h"

BTUSelector::BTUSelector() {
    setTitle(QStringLiteral("Please Select"));
    Chrome::standard(this);
    ChartPicker::build(
        this, QStringLiteral("For several appliances, size the common vent or each appliance's vent connector."),
        {{QStringLiteral("btnChimneySizing"), QStringLiteral("Common Vent Capacity"),
          [this] { btnChimneySizing_clickHandler(); }},
         {QStringLiteral("btnConnectorSizing"), QStringLiteral("Vent Connector Capacity"),
          [this] { btnConnectorSizing_clickHandler(); }}},
        true);
}

void BTUSelector::btnChimneySizing_clickHandler() {
    navigator()->push<ChimneySelector>();
}

void BTUSelector::btnConnectorSizing_clickHandler() {
    navigator()->push<ConnectorSelector>();
}
