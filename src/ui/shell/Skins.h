#pragma once

#include <QString>

class GradientButton;
class PictureButton;
class QWidget;
class ToggleSwitch;
class View;

// The app's own skins, each applied in one call.
namespace Skins {
// The white background picture under the whole screen's content (half opacity while disabled).
void whiteBack(View* screen);
// The title band picture behind a container's content.
void title(QWidget* container);

// The gradient button; a disabled one looks like one at rest.
GradientButton* myButtonSkin(const QString& id, const QString& caption, const QString& iconPath = {});
// Buttons drawn as one picture in every state: pressing or disabling them changes nothing.
PictureButton* addButton(const QString& id);
PictureButton* myBackButton(const QString& id);
PictureButton* editButton(const QString& id);
PictureButton* syncButton(const QString& id);
PictureButton* delButton(const QString& id);
PictureButton* viewButton(const QString& id);
PictureButton* addPartButton(const QString& id);
// The envelope button: its own graphic for "down" and for "disabled".
PictureButton* emailButton(const QString& id);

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
