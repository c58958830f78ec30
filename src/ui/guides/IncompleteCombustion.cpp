#include "ui/guides/IncompleteCombustion.h"

#include "ui/guides/FuelProblems.h"
#include "ui/guides/NotHotEnough.h"
#include "ui/guides/PoorDraft.h"

namespace {
const char* const pageText =
    "<h3>What you see</h3>"
    "<p>A lazy, smoky, orange fire; dark smoke out of the chimney top; sooty glass; heavy creosote; charcoal and "
    "half-burnt wood left in the morning.</p>"
    "<h3>Likely causes</h3>"
    "<ul>"
    "<li>Wet or green wood, which spends its heat boiling off water.</li>"
    "<li>The air control shut down too far, or a draft too weak to bring the fire enough air.</li>"
    "<li>A firebox that never gets hot enough to burn the gases the wood gives off.</li>"
    "</ul><h3>What to check and do</h3>"
    "<ul>"
    "<li>Start each fire hot, with small dry kindling and the air open, and give a new load a few minutes of full air "
    "before you turn it down.</li>"
    "<li>Burn smaller, hotter fires rather than one big smouldering load.</li>"
    "<li>Check the fuel, the draft and the stove's heat output with the pages below.</li>"
    "</ul>";
} // namespace

IncompleteCombustion::IncompleteCombustion()
    : TroubleshooterPage(QStringLiteral("Incomplete Combustion"), QString::fromUtf8(pageText)) {
    addLink<FuelProblems>(QStringLiteral("fp"), QStringLiteral("Fuel Problems"));
    addLink<PoorDraft>(QStringLiteral("PD"), QStringLiteral("Poor Draft"));
    addLink<NotHotEnough>(QStringLiteral("nhe"), QStringLiteral("Not Hot Enough"));
}
