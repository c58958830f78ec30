#include "ui/guides/TooMuchCreosote.h"

#include "ui/guides/FuelProblems.h"
#include "ui/guides/NotHotEnough.h"
#include "ui/guides/PoorAirSupply.h"
#include "ui/guides/PoorDraft.h"

namespace {
const char* const pageText =
    "<h3>What you see</h3>"
    "<p>Thick black, crusty or shiny tar-like deposits in the pipe and chimney between sweeps, or creosote dripping "
    "from joints.</p>"
    "<h3>Likely causes</h3>"
    "<ul>"
    "<li>Wood that is not dry, and long smouldering fires with the air shut down.</li>"
    "<li>A cold chimney: one on an outside wall, an unlined or oversized flue, or a single-walled pipe run through "
    "cold space, so the smoke cools and condenses before it gets out.</li>"
    "<li>Weak draft or too little air, so the smoke moves slowly.</li>"
    "</ul><h3>What to check and do</h3>"
    "<ul>"
    "<li>Burn dry wood in smaller, hotter fires.</li>"
    "<li>Have the chimney inspected every year and swept whenever the inspection shows it needs it.</li>"
    "<li>An oversized flue is often the real problem: a masonry liner for a wood stove should be no more than three "
    "times the area of the stove's collar (two times for a chimney with a face exposed outdoors full-height), by one "
    "code. An insulated liner sized to the stove keeps the smoke warm.</li>"
    "<li>Shiny, glazed creosote is hard to remove and burns hot: have a sweep deal with it.</li>"
    "</ul>";
} // namespace

TooMuchCreosote::TooMuchCreosote()
    : TroubleshooterPage(QStringLiteral("Too Much Creosote"), QString::fromUtf8(pageText)) {
    addLink<PoorDraft>(QStringLiteral("PD"), QStringLiteral("Poor Draft"));
    addLink<PoorAirSupply>(QStringLiteral("pas"), QStringLiteral("Poor Air Supply"));
    addLink<FuelProblems>(QStringLiteral("FP"), QStringLiteral("Fuel Problems"));
    addLink<NotHotEnough>(QStringLiteral("nhe"), QStringLiteral("Not Hot Enough"));
}
