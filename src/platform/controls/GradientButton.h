#pragma once

#include "platform/controls/ButtonState.h"

#include <QPushButton>

// A push button drawn in layers, back to front: shadow, gradient fill, lowlight, highlight,
// then the highlight stroke (all states but "down") or two inner strokes ("down" only), the
// border, and on top the label with an optional icon. "over" and "down" change the fill and
// the lights; "disabled" draws exactly like "up", and the label never changes colour.
class GradientButton : public QPushButton {
    Q_OBJECT
    Q_PROPERTY(int cornerRadius READ cornerRadius WRITE setCornerRadius)
public:
    explicit GradientButton(const QString& caption = {}, QWidget* parent = nullptr);

    int cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(int radius);
    ButtonState state() const { return buttonState(this); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_cornerRadius = 4;
};
