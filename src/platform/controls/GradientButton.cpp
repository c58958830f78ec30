#include "platform/controls/GradientButton.h"

#include "platform/view/Style.h"

#include <QPainter>
#include <QPainterPath>

namespace {
struct Layers {
    QColor shadowTop, shadowBottom;
    QColor fillTop, fillBottom;
    qreal highlightTop, highlightBottom;
    qreal strokeTop, strokeBottom;
    qreal borderTop, borderBottom;
};

QColor alpha(const QColor& colour, qreal a) {
    QColor c = colour;
    c.setAlphaF(float(a));
    return c;
}

Layers layersOf(ButtonState state) {
    const QColor black(0, 0, 0);
    Layers up{alpha(black, 0.10),
              alpha(black, 0.22),
              QColor(0xFF, 0xFF, 0xFF),
              QColor(0xD8, 0xD8, 0xD8),
              0.33,
              0.0,
              0.66,
              0.22,
              0.55,
              0.75};
    switch (state) {
    case ButtonState::Over:
        up.fillTop = QColor(0xBB, 0xBD, 0xBD);
        up.fillBottom = QColor(0x9F, 0xA0, 0xA1);
        up.highlightTop = up.highlightBottom = 0.22;
        up.strokeTop = up.strokeBottom = 0.22;
        break;
    case ButtonState::Down:
        up.shadowTop = alpha(QColor(0x00, 0x66, 0xFF), 0.85);
        up.shadowBottom = alpha(QColor(0x00, 0x66, 0xFF), 0.5);
        up.fillTop = QColor(0xAA, 0xAA, 0xAA);
        up.fillBottom = QColor(0x92, 0x94, 0x96);
        up.highlightTop = up.highlightBottom = 0.12;
        up.borderTop = 0.6375;
        up.borderBottom = 0.85;
        break;
    case ButtonState::Up:
    case ButtonState::Disabled:
        break;
    }
    return up;
}

QLinearGradient vertical(const QRectF& r, const QColor& top, const QColor& bottom) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    return g;
}
} // namespace

GradientButton::GradientButton(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent) {
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
}

void GradientButton::setCornerRadius(int radius) {
    if (radius == m_cornerRadius)
        return;
    m_cornerRadius = radius;
    update();
}

QSize GradientButton::sizeHint() const {
    const QFontMetrics metrics(font());
    int width = metrics.horizontalAdvance(text()) + 32;
    if (!icon().isNull())
        width += iconSize().width() + 8;
    return QSize(width, 56).expandedTo(minimumSizeHint());
}

QSize GradientButton::minimumSizeHint() const {
    return {50, 50};
}

void GradientButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const ButtonState s = state();
    const Layers l = layersOf(s);
    const qreal r = m_cornerRadius;
    const QRectF outer = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const QRectF body = outer.adjusted(0, 0, 0, -1);
    const QColor white(0xFF, 0xFF, 0xFF);
    const QColor black(0, 0, 0);
    p.setPen(Qt::NoPen);

    p.setBrush(vertical(outer, l.shadowTop, l.shadowBottom));
    p.drawRoundedRect(outer, r, r);
    p.setBrush(vertical(body, l.fillTop, l.fillBottom));
    p.drawRoundedRect(body.adjusted(1, 1, -1, -1), r, r);
    p.setBrush(vertical(body, alpha(black, 0.0), alpha(black, 0.08)));
    p.drawRoundedRect(body.adjusted(1, 1, -1, -1), r, r);
    const QRectF upperHalf(body.left() + 1, body.top() + 1, body.width() - 2, body.height() / 2);
    p.setBrush(vertical(upperHalf, alpha(white, l.highlightTop), alpha(white, l.highlightBottom)));
    p.drawRoundedRect(upperHalf, r, r);

    p.setBrush(Qt::NoBrush);
    if (s == ButtonState::Down) {
        p.setPen(QPen(alpha(black, 0.07), 1));
        p.drawRoundedRect(body.adjusted(1, 1, -1, -1), r, r);
        p.setPen(QPen(alpha(black, 0.25), 1));
        p.drawRoundedRect(body.adjusted(2, 2, -2, -2), r, r);
    } else {
        p.setPen(QPen(QBrush(vertical(body, alpha(white, l.strokeTop), alpha(white, l.strokeBottom))), 1));
        p.drawRoundedRect(body.adjusted(1, 1, -1, -1), r, r);
    }
    p.setPen(QPen(QBrush(vertical(body, alpha(black, l.borderTop), alpha(black, l.borderBottom))), 1));
    p.drawRoundedRect(body, r, r);

    QRect content = rect().adjusted(12, 0, -12, 0);
    if (!icon().isNull()) {
        const QSize is = iconSize();
        const int textWidth = fontMetrics().horizontalAdvance(text());
        const int total = is.width() + (text().isEmpty() ? 0 : 8 + textWidth);
        const int left = content.left() + qMax(0, (content.width() - total) / 2);
        icon().paint(&p, QRect(left, (height() - is.height()) / 2, is.width(), is.height()));
        content.setLeft(left + is.width() + 8);
        content.setWidth(textWidth);
    }
    p.setPen(colourOf(Palette::text));
    p.setFont(font());
    p.drawText(content, Qt::AlignCenter, text());
}
