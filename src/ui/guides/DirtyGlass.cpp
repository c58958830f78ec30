#include "ui/guides/DirtyGlass.h"

#include "ui/guides/FuelProblems.h"
#include "ui/guides/Maintenance.h"
#include "ui/guides/NotHotEnough.h"
#include "ui/guides/PoorAirSupply.h"
#include "ui/guides/PoorDraft.h"

namespace {
const char* const pageText =
    "<h3>What you see</h3>"
    "<p>The door glass turns brown or black within hours, or one corner stays black however you burn.</p>"
    "<h3>Likely causes</h3>"
    "<ul>"
    "<li>Fires kept low and smouldering, so the air wash that keeps the glass clean cannot work.</li>"
    "<li>Wet wood.</li>"
    "<li>Poor draft or too little air.</li>"
    "<li>Logs stacked against the glass.</li>"
    "<li>A leaking door or glass gasket: a black corner often marks the leak.</li>"
    "</ul><h3>What to check and do</h3>"
    "<ul>"
    "<li>Burn hot for a while after each load before you turn the air down.</li>"
    "<li>Keep the logs back from the glass.</li>"
    "<li>Close the door on a strip of paper around the gasket: where it pulls out easily, the gasket does not "
    "seal.</li>"
    "<li>Clean the glass only when it is cold, with a cleaner made for stove glass.</li>"
    "<li>See the pages below for the draft, the air, the fuel and maintenance.</li>"
    "</ul>";
} // namespace

DirtyGlass::DirtyGlass()
    : TroubleshooterPage(QStringLiteral("Dirty Glass"), QString::fromUtf8(pageText)) {
    addLink<PoorDraft>(QStringLiteral("pd"), QStringLiteral("Poor Draft"));
    addLink<PoorAirSupply>(QStringLiteral("pas"), QStringLiteral("Poor Air Supply"));
    addLink<NotHotEnough>(QStringLiteral("nhe"), QStringLiteral("Not Hot Enough"));
    addLink<Maintenance>(QStringLiteral("m"), QStringLiteral("Maintenance Questions"));
    addLink<FuelProblems>(QStringLiteral("fp"), QStringLiteral("Fuel Problems"));
}
