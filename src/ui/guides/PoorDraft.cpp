#include "ui/guides/PoorDraft.h"

namespace {
const char* const pageText =
    "<h3>What it is</h3>"
    "<p>Draft is the pull of the chimney. It comes from the hot gases in the flue being lighter than the air outside, "
    "so it grows with the height of the chimney and with the difference between flue and outdoor temperature. Wind can "
    "help or hurt, but it cannot be counted on.</p>"
    "<h3>How much</h3>"
    "<p>Measure with a draft gauge in the pipe near the collar, with the stove burning well. One maker looks for 0.03 "
    "to 0.06 in. w.c., another for 0.05 to 0.07 at a medium-high fire; both call less than 0.03 a problem.</p>"
    "<h3>Likely causes</h3>"
    "<ul>"
    "<li>A chimney too short, or one that breaks the 2-3-10 rule: at least 3 feet above the roof where it comes "
    "through, and 2 feet higher than anything within 10 feet. Some stove makers also ask for at least 14 feet of "
    "chimney.</li>"
    "<li>A flue too big for the stove, which never warms up: by one code, a masonry liner for a wood stove should be "
    "no more than three times the collar area.</li>"
    "<li>A chimney on an outside wall, which starts cold and stays cold.</li>"
    "<li>A long connector with many elbows, leaky joints, or a blocked cap or spark screen.</li>"
    "<li>Wind deflected down by a higher roof, a taller building or trees, and the house's own stack effect.</li>"
    "</ul><h3>What to do</h3>"
    "<ul>"
    "<li>Have the chimney and cap inspected and cleaned.</li>"
    "<li>Keep the connector short, with as few elbows as you can and a rise of at least 1/4 in. per foot toward the "
    "chimney.</li>"
    "<li>Reline an oversized or cold flue with an insulated liner sized to the stove, or raise a short chimney.</li>"
    "<li>Where nothing else works, a chimney-top fan gives a steady draft.</li>"
    "</ul>";
} // namespace

PoorDraft::PoorDraft()
    : TroubleshooterPage(QStringLiteral("Poor Draft"), QString::fromUtf8(pageText)) {}
