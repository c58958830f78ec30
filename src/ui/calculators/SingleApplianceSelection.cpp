#include "ui/calculators/SingleApplianceSelection.h"

#include "platform/view/Navigator.h"
#include "ui/calculators/ChartPicker.h"
#include "ui/calculators/sadw34Chart.h"
#include "ui/calculators/sadw56Chart.h"
#include "ui/calculators/sadw78Chart.h"
#include "ui/calculators/sasw34Chart.h"
#include "ui/calculators/sasw56Chart.h"
#include "ui/calculators/sasw78Chart.h"
#include "ui/shell/Chrome.h"

SingleApplianceSelection::SingleApplianceSelection() {
    setTitle(QStringLiteral("Please Select"));
    Chrome::standard(this);
    ChartPicker::build(
        this, QStringLiteral("Choose the connector and the vent diameters of the single-appliance chart."),
        {{QStringLiteral("s34"), QStringLiteral("Single Wall Connector 3\"-4\""), [this] { s34_clickHandler(); }},
         {QStringLiteral("s56"), QStringLiteral("Single Wall Connector 5\"-6\""), [this] { s56_clickHandler(); }},
         {QStringLiteral("s78"), QStringLiteral("Single Wall Connector 7\"-8\""), [this] { s78_clickHandler(); }},
         {QStringLiteral("d34"), QStringLiteral("Double Wall Connector 3\"-4\""), [this] { d34_clickHandler(); }},
         {QStringLiteral("d56"), QStringLiteral("Double Wall Connector 5\"-6\""), [this] { d56_clickHandler(); }},
         {QStringLiteral("d78"), QStringLiteral("Double Wall Connector 7\"-8\""), [this] { d78_clickHandler(); }}},
        true);
}

void SingleApplianceSelection::s34_clickHandler() {
    navigator()->push<sasw34Chart>();
}

void SingleApplianceSelection::s56_clickHandler() {
    navigator()->push<sasw56Chart>();
}

void SingleApplianceSelection::s78_clickHandler() {
    navigator()->push<sasw78Chart>();
}

void SingleApplianceSelection::d34_clickHandler() {
    navigator()->push<sadw34Chart>();
}

void SingleApplianceSelection::d56_clickHandler() {
    navigator()->push<sadw56Chart>();
}

void SingleApplianceSelection::d78_clickHandler() {
    navigator()->push<sadw78Chart>();
}
