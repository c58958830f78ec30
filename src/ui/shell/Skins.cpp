#include "ui/shell/Skins.h"

#include "platform/controls/BackgroundPicture.h"
#include "platform/controls/ToggleSwitch.h"
#include "platform/view/Assets.h"
#include "platform/view/View.h"

#include <QStyle>

namespace Skins {
namespace {
ToggleSwitch* labelledSwitch(const QString& id, const char* onText, const char* offText) {
    auto* toggle = new ToggleSwitch(QString::fromUtf8(onText), QString::fromUtf8(offText));
    toggle->setObjectName(id);
    return toggle;
}
} // namespace

void whiteBack(View* screen) {
    screen->setProperty("whiteBack", true);
    screen->style()->unpolish(screen);
    screen->style()->polish(screen);
    new BackgroundPicture(screen, assetPixmap(QStringLiteral("assets/whiteskin.png")), true);
}

ToggleSwitch* myToggle(const QString& id) {
    return labelledSwitch(id, "Inside", "Outside");
}

ToggleSwitch* toggleGasOil(const QString& id) {
    return labelledSwitch(id, "Gas", "Oil");
}

ToggleSwitch* toggleYesNo(const QString& id) {
    return labelledSwitch(id, "Yes", "No");
}

ToggleSwitch* myToggleSwitch(const QString& id) {
    return labelledSwitch(id, "1:10", "1:12");
}
} // namespace Skins
