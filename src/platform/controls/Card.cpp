#include "platform/controls/Card.h"

#include "platform/view/Style.h"

#include <QPainter>

Card::Card(QWidget* parent)
    : QFrame(parent) {
    // A one-pixel frame keeps the contents inside the border the card draws.
    setFrameShape(QFrame::Box);
    setLineWidth(1);
}

void Card::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colourOf(Palette::cardBorder), 1));
    painter.setBrush(colourOf(Palette::white));
    const qreal radius = 8;
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius - 0.5, radius - 0.5);
}
