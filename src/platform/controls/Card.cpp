#include "platform/controls/Card.h"

#include "platform/view/AppStyle.h"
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
    drawRoundedBox(&painter, rect(), colourOf(Palette::white), colourOf(Palette::cardBorder), 1, 8);
}
