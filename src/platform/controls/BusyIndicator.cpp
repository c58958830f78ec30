#include "platform/controls/BusyIndicator.h"

#include <QPainter>

namespace {
constexpr int spokes = 12;
}

BusyIndicator::BusyIndicator(QWidget* parent, int diameter)
    : QWidget(parent)
    , m_diameter(diameter)
    , m_color(QStringLiteral("#FFFFFF")) {
    setFixedSize(diameter + 8, diameter + 8);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_timer.setInterval(80);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        m_angle = (m_angle + 360 / spokes) % 360;
        update();
    });
}

void BusyIndicator::setColor(const QColor& color) {
    m_color = color;
    update();
}

QSize BusyIndicator::sizeHint() const {
    return {m_diameter + 8, m_diameter + 8};
}

void BusyIndicator::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(width() / 2.0, height() / 2.0);
    painter.rotate(m_angle);
    const qreal outer = m_diameter / 2.0;
    const qreal inner = outer * 0.5;
    QPen pen(m_color);
    pen.setWidthF(qMax(2.0, m_diameter / 10.0));
    pen.setCapStyle(Qt::RoundCap);
    for (int i = 0; i < spokes; ++i) {
        QColor c = m_color;
        c.setAlphaF(0.15 + 0.85 * i / (spokes - 1));
        pen.setColor(c);
        painter.setPen(pen);
        painter.drawLine(QPointF(0, -inner), QPointF(0, -outer));
        painter.rotate(360.0 / spokes);
    }
}

void BusyIndicator::showEvent(QShowEvent*) {
    m_timer.start();
}

void BusyIndicator::hideEvent(QHideEvent*) {
    m_timer.stop();
}
