#include "ui/guides/Noises.h"

#include "ui/shell/Skins.h"

namespace {
const char* const pageText =
    "<h3>What you hear</h3>"
    "<ul>"
    "<li><b>Ticking and creaking</b> as the stove and pipe heat up and cool down: metal expanding and shrinking. "
    "Normal.</li>"
    "<li><b>Whistling or humming</b>: wind across the cap, or air rushing through a gap around the door, the ash pan "
    "or a loose pipe joint.</li>"
    "<li><b>Puffing or chugging</b>, with smoke pushed out in bursts: a fire starved of air, where gases build up and "
    "light all at once.</li>"
    "<li><b>A rattle or grinding</b> from a blower: worn bearings or a loose fan blade.</li>"
    "<li><b>A loud roar like a train or a low-flying plane</b>, often with the pipe glowing or sparks out of the top: "
    "a chimney fire.</li>"
    "</ul><h3>What to do</h3>"
    "<ul>"
    "<li><b>Chimney fire:</b> close the stove's door and air controls, get everyone out of the house and call 911. "
    "Don't use the stove again until the chimney has been inspected.</li>"
    "<li>Puffing: give the fire more air and burn smaller, hotter loads of dry wood.</li>"
    "<li>Whistling: check the door gasket and the pipe joints; an ash pan or door left open also makes the stove run "
    "too hot.</li>"
    "<li>Blower noise: switch it off and have it serviced or replaced.</li>"
    "</ul>";
} // namespace

Noises::Noises()
    : TroubleshooterPage(QStringLiteral("Noises"), QString::fromUtf8(pageText)) {
    Skins::whiteBack(this);
}
