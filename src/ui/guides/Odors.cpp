#include "ui/guides/Odors.h"

#include "ui/guides/FuelProblems.h"
#include "ui/guides/PoorAirSupply.h"

namespace {
const char* const pageText = "<h3>What you see</h3>"
                             "<p>A smell of smoke, soot or creosote in the house, often when the stove is cold, in hot "
                             "or damp weather, or when the wind blows a certain way.</p>"
                             "<h3>Likely causes</h3>"
                             "<ul>"
                             "<li>Deposits in the chimney give off their smell when humid air sits in the flue.</li>"
                             "<li>The house pulls air down the chimney: exhaust fans, a clothes dryer, or the stack "
                             "effect in a tall or leaky house.</li>"
                             "<li>Wet wood, or trash, cardboard and painted or treated wood in the fire.</li>"
                             "<li>Too little air for the fire, so it smoulders.</li>"
                             "</ul><h3>What to check and do</h3>"
                             "<ul>"
                             "<li>Have the chimney swept and the connector cleaned.</li>"
                             "<li>Keep the stove's air control and any pipe damper closed when the stove is out of use "
                             "for the season; a top-sealing damper or a good cap helps on an idle chimney.</li>"
                             "<li>Burn only dry, clean firewood.</li>"
                             "<li>Make sure the house has working carbon monoxide alarms. A smell of smoke can come "
                             "with fumes you cannot smell.</li>"
                             "</ul>";
} // namespace

Odors::Odors()
    : TroubleshooterPage(QStringLiteral("Odors"), QString::fromUtf8(pageText)) {
    addLink<FuelProblems>(QStringLiteral("FP"), QStringLiteral("Fuel Problems"));
    addLink<PoorAirSupply>(QStringLiteral("pas"), QStringLiteral("Poor Air Supply"));
}
