#include "ui/calculators/SingleMultiSelector.h"

#include "core/shell/Settings.h"
#include "platform/view/Navigator.h"
#include "ui/calculators/BTUSelector.h"
#include "ui/calculators/ChartPicker.h"
#include "ui/calculators/SingleApplianceSelection.h"
#include "ui/shell/Chrome.h"
#include "ui/shell/OutsideLink.h"

SingleMultiSelector::SingleMultiSelector() {
    setTitle(QStringLiteral("Please Select"));
    Chrome::standard(this);
    ChartPicker::build(
        this,
        QStringLiteral(
            "Size a Type B gas vent for one appliance, or for two or more appliances sharing a common vent."),
        {{QStringLiteral("btnConnectorSizing"), QStringLiteral("One Appliance"),
          [this] { btnConnectorSizing_clickHandler(); }},
         {QStringLiteral("btnChimneySizing"), QStringLiteral("Two Or More Appliances"),
          [this] { btnChimneySizing_clickHandler(); }},
         {QStringLiteral("button2"), QStringLiteral("L202 Sizing Handbook (web)"), [this] { button2_clickHandler(); }}},
        true);
}

void SingleMultiSelector::btnConnectorSizing_clickHandler() {
    navigator()->push<SingleApplianceSelection>();
}

void SingleMultiSelector::btnChimneySizing_clickHandler() {
    navigator()->push<BTUSelector>();
}

void SingleMultiSelector::button2_clickHandler() {
    OutsideLink::open(this, Settings::sizingHandbookUrl, QStringLiteral("sizing handbook"));
}
