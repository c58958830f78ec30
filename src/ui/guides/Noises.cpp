#include "ui/guides/Noises.h"

#include "ui/shell/Skins.h"

Noises::Noises()
    : TroubleshooterPage(QStringLiteral("Noises"), QStringLiteral("Noises")) {
    Skins::whiteBack(this);
}
