#include "ui/guides/NotHotEnough.h"

#include "ui/guides/FuelProblems.h"
#include "ui/guides/PoorAirSupply.h"
#include "ui/guides/PoorDraft.h"

namespace {
const char* const pageText =
    "<h3>What you see</h3>"
    "<p>The stove does not heat the room, the fire burns slowly and goes out easily, and the stovetop never gets "
    "really hot.</p>"
    "<h3>Likely causes</h3>"
    "<ul>"
    "<li>Wet wood, or wood with little heat in it. Hardwoods hold far more heat per cord than softwoods: in one "
    "university table, white oak gives about 27.9 million Btu per cord and white pine about 15.0 (air-dried, 20% "
    "moisture).</li>"
    "<li>A weak draft: one stove maker looks for 0.03 to 0.06 in. w.c. in the pipe near the collar and calls anything "
    "weaker sluggish.</li>"
    "<li>Not enough air for the fire.</li>"
    "<li>A stove too small for the space, or an ash pan and grate so full that air cannot reach the fire.</li>"
    "</ul><h3>What to check and do</h3>"
    "<ul>"
    "<li>Check the wood, the draft and the air supply with the pages below.</li>"
    "<li>Empty the ashes as the stove's manual says.</li>"
    "<li>Make sure the air control opens fully and nothing blocks the air inlets.</li>"
    "</ul>";
} // namespace

NotHotEnough::NotHotEnough()
    : TroubleshooterPage(QStringLiteral("Not Hot Enough"), QString::fromUtf8(pageText)) {
    addLink<PoorDraft>(QStringLiteral("pd"), QStringLiteral("Poor Draft"));
    addLink<PoorAirSupply>(QStringLiteral("pas"), QStringLiteral("Poor Air Supply"));
    addLink<FuelProblems>(QStringLiteral("fp"), QStringLiteral("Fuel Problems"));
}
