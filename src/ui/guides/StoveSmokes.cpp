#include "ui/guides/StoveSmokes.h"

#include "ui/guides/PoorAirSupply.h"
#include "ui/guides/PoorDraft.h"

namespace {
const char* const pageText =
    "<h3>What you see</h3>"
    "<p>Smoke rolls into the room when you open the door, when you light a fire, or even with the door shut.</p>"
    "<h3>Likely causes</h3>"
    "<ul>"
    "<li>Poor draft: a cold chimney, a chimney that is too short or too big for the stove, a blocked cap or screen, or "
    "a long connector with many elbows.</li>"
    "<li>Poor air supply: a tight house, exhaust fans, or the stack effect pulling against the chimney.</li>"
    "<li>Wind pushing down the chimney from a nearby roof, taller building or trees.</li>"
    "</ul><h3>What to check and do</h3>"
    "<ul>"
    "<li>Open the air control fully a minute before you open the door, and open the door slowly.</li>"
    "<li>Warm the flue before lighting: a roll of burning newspaper held up to the flue outlet gets the air moving the "
    "right way.</li>"
    "<li>The chimney top should stand at least 3 feet above where it leaves the roof and 2 feet higher than anything "
    "within 10 feet (the 2-3-10 rule).</li>"
    "<li>Have the chimney, cap and connector inspected for blockages.</li>"
    "</ul>";
} // namespace

StoveSmokes::StoveSmokes()
    : TroubleshooterPage(QStringLiteral("Stove Smokes"), QString::fromUtf8(pageText)) {
    addLink<PoorDraft>(QStringLiteral("PD"), QStringLiteral("Poor Draft"));
    addLink<PoorAirSupply>(QStringLiteral("pas"), QStringLiteral("Poor Air Supply"));
}
