#pragma once

class QAbstractButton;

// The four states a skinned button draws: disabled wins over pressed, pressed over hovered.
enum class ButtonState { Up, Over, Down, Disabled };

ButtonState buttonState(const QAbstractButton* button);
