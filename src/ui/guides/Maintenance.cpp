#include "ui/guides/Maintenance.h"

namespace {
const char* const pageText =
    "<h3>How often?</h3>"
    "<p>Have the chimney, connector and stove inspected every year (NFPA 211 calls for a yearly inspection) and swept "
    "whenever the inspection shows deposits. Burning a lot, or burning wet wood, means checking more often.</p>"
    "<h3>What to keep an eye on</h3>"
    "<ul>"
    "<li>Door and glass gaskets: replace them when they are hard, flattened or loose.</li>"
    "<li>Baffles, firebrick and grates: replace cracked or burnt-through parts with the maker's own.</li>"
    "<li>The connector: look for rust, thin spots and loose joints, and replace pipe that is past it.</li>"
    "<li>The cap and spark screen: keep the screen clear, since a plugged screen chokes the draft.</li>"
    "<li>The glass: clean it cold with a stove-glass cleaner, and look for cracks.</li>"
    "</ul><h3>Ashes</h3>"
    "<p>Shovel ashes into a metal can with a tight lid, set it outside on a non-combustible surface away from the "
    "house, and never put it in a garage or on a deck. Coals stay hot for days.</p>"
    "<h3>Alarms</h3>"
    "<p>Test the smoke and carbon monoxide alarms when you service the stove.</p>";
} // namespace

Maintenance::Maintenance()
    : TroubleshooterPage(QStringLiteral("Maintenance Questions"), QString::fromUtf8(pageText)) {}
