#include "ui/guides/PressureZones.h"

#include "platform/view/Application.h"

PressureZones::PressureZones()
    : PictureTextPage(QStringLiteral("House Stack Effect"), QStringLiteral("assets/StackEffect.png"),
                      pageText(QStringLiteral("PressureZones"))) {}

void PressureZones::creationComplete() {
    Application::instance()->sendTrack(QStringLiteral("Stack Effect Diagram"));
}
