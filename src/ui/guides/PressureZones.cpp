#include "ui/guides/PressureZones.h"

#include "platform/view/Application.h"

namespace {
const char* const stackEffectText =
    "In cold weather the warm air inside a house is lighter than the air outside, so it rises and "
    "presses out through leaks high in the house, while cold air is pulled in through leaks low down.\n\n"
    "Somewhere between the two lies the neutral pressure plane. Above it the house is under slight "
    "pressure; below it the house is under slight suction.\n\n"
    "A fireplace or stove in the basement or on the first floor sits in the suction zone. When it is not "
    "burning hot, the house can pull air down its chimney, and smoke or fumes come into the room. "
    "Chimneys on outside walls, which stay cold, do this most.\n\n"
    "The effect grows with the height of the house and with the difference between indoor and outdoor "
    "temperature, and the neutral plane moves toward wherever the house leaks most.\n\n"
    "What helps: seal air leaks in the attic and upper floors, give the appliance an outside air supply, "
    "keep the chimney warm and inside the house where you can, and start fires hot and fast.";
} // namespace

PressureZones::PressureZones()
    : PictureTextPage(QStringLiteral("House Stack Effect"), QStringLiteral("assets/StackEffect.png"),
                      QString::fromUtf8(stackEffectText)) {}

void PressureZones::creationComplete() {
    Application::instance()->sendTrack(QStringLiteral("Stack Effect Diagram"));
}
