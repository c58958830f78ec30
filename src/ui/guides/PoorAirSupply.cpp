#include "ui/guides/PoorAirSupply.h"

namespace {
const char* const pageText =
    "<h3>What it is</h3>"
    "<p>A fire needs a steady supply of air. When the house cannot give it, the fire smoulders, smoke spills and the "
    "chimney may even run backwards.</p>"
    "<h3>Where the air goes</h3>"
    "<ul>"
    "<li>Exhaust fans, range hoods and clothes dryers push air out of the house, and the stove has to fight them for "
    "what comes back in.</li>"
    "<li>Other fuel-burning appliances, and their chimneys, draw on the same air.</li>"
    "<li>In a tall house in cold weather the stack effect pulls air in low and pushes it out high; a stove in the "
    "basement sits where the house is under suction.</li>"
    "<li>Tight new windows, doors and insulation leave fewer places for air to come in.</li>"
    "</ul><h3>What to check and do</h3>"
    "<ul>"
    "<li>Crack a window near the stove while it burns. If the fire perks up and the smoke stops, the stove is short of "
    "air.</li>"
    "<li>Fit an outside air kit where the stove maker offers one.</li>"
    "<li>Don't run big exhaust fans while you light the stove.</li>"
    "<li>Seal air leaks in the attic and upper floors, which feed the stack effect.</li>"
    "<li>Keep carbon monoxide alarms working: an air-starved house can pull fumes back in.</li>"
    "</ul>";
} // namespace

PoorAirSupply::PoorAirSupply()
    : TroubleshooterPage(QStringLiteral("Poor Air Supply"), QString::fromUtf8(pageText)) {}
