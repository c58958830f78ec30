#include "ui/guides/TooHot.h"

namespace {
const char* const pageText =
    "<h3>What you see</h3>"
    "<p>A roaring fire that will not slow down when you turn the air down, parts of the stove or the pipe glowing red, "
    "a stovetop far hotter than usual.</p>"
    "<h3>Likely causes</h3>"
    "<ul>"
    "<li>Too much draft, often from a tall chimney. One stove maker wants no more than about 0.08 in. w.c. of draft at "
    "the collar, another treats more than 0.10 as over-firing: the makers differ, so go by the manual of the stove in "
    "front of you.</li>"
    "<li>Air getting in where it should not: a door or ash pan left open, worn gaskets, cracked glass or "
    "firebrick.</li>"
    "<li>Overloading the firebox, or burning pallets, scrap lumber and other fast-burning wood.</li>"
    "</ul><h3>What to check and do</h3>"
    "<ul>"
    "<li>Close the air control and keep the door and ash pan shut. Never leave the door open to \"get it going\" and "
    "walk away.</li>"
    "<li>Check the door and glass gaskets and replace any that are hard or flattened.</li>"
    "<li>Measure the draft in the pipe near the collar. If it is too high, a damper in the connector can control it, "
    "as the stove maker allows.</li>"
    "<li>Over-firing warps and cracks stoves and can start a chimney fire. If a roar or glowing pipe suggests one, "
    "close everything, get out and call 911.</li>"
    "</ul>";
} // namespace

TooHot::TooHot()
    : TroubleshooterPage(QStringLiteral("Stove is Too Hot"), QString::fromUtf8(pageText)) {}
