#pragma once

#include <QString>

class QWidget;
class ToggleSwitch;
class View;

// The app's own skins, each applied in one call.
namespace Skins {
// The white background picture under the whole screen's content (half opacity while disabled).
void whiteBack(View* screen);

// Toggle switches with words of the trade; the object name is the switch's id.
// On "Inside" / off "Outside".
ToggleSwitch* myToggle(const QString& id);
// On "Gas" / off "Oil".
ToggleSwitch* toggleGasOil(const QString& id);
// On "Yes" / off "No".
ToggleSwitch* toggleYesNo(const QString& id);
// On "1:10" / off "1:12".
ToggleSwitch* myToggleSwitch(const QString& id);
} // namespace Skins
