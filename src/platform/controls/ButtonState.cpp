#include "platform/controls/ButtonState.h"

#include <QAbstractButton>

ButtonState buttonState(const QAbstractButton* button) {
    if (!button->isEnabled())
        return ButtonState::Disabled;
    if (button->isDown())
        return ButtonState::Down;
    return button->underMouse() ? ButtonState::Over : ButtonState::Up;
}
