#include "ui/guides/FuelProblems.h"

namespace {
const char* const pageText =
    "<h3>Wet wood</h3>"
    "<p>Most stove trouble starts with wood that is not dry. Green wood spends its heat boiling off water, burns cool "
    "and smoky, and lays down creosote. Split it, stack it off the ground with the top covered and the sides open to "
    "the wind, and give it time to season. A moisture meter pushed into a freshly split face tells you where it "
    "stands; the stove's manual gives the figure its maker wants.</p>"
    "<h3>The right wood</h3>"
    "<p>Species matter. Air-dried at 20% moisture, one university table gives hickory about 29.3 million Btu per cord, "
    "red oak and sugar maple about 25.9, white ash 24.6, silver maple 19.3 and white pine 15.0. Softwoods light fast "
    "and burn out fast; hardwoods hold a fire longer.</p>"
    "<h3>Never burn</h3>"
    "<ul>"
    "<li>Trash, plastics, cardboard or wrapping paper.</li>"
    "<li>Painted, stained, treated or glued wood, such as plywood and particle board.</li>"
    "<li>Driftwood, whose salt attacks the stove and chimney.</li>"
    "<li>Lots of pallets or scrap lumber, which burn too fast and too hot.</li>"
    "</ul>";
} // namespace

FuelProblems::FuelProblems()
    : TroubleshooterPage(QStringLiteral("Fuel Problems"), QString::fromUtf8(pageText)) {}
