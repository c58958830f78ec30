#include "platform/controls/ToggleSwitch.h"

#include "platform/view/Style.h"

#include <QPainter>

namespace {
constexpr int trackHeight = 40;
constexpr int thumbMargin = 4;
constexpr int textPadding = 14;
} // namespace

ToggleSwitch::ToggleSwitch(const QString& onText, const QString& offText, QWidget* parent)
    : QAbstractButton(parent)
    , m_onText(onText)
    , m_offText(offText) {
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    QFont f = font();
    f.setPixelSize(16);
    f.setBold(true);
    setFont(f);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void ToggleSwitch::setLabels(const QString& onText, const QString& offText) {
    m_onText = onText;
    m_offText = offText;
    updateGeometry();
    update();
}

QSize ToggleSwitch::sizeHint() const {
    const QFontMetrics metrics(font());
    const int textWidth = qMax(metrics.horizontalAdvance(m_onText), metrics.horizontalAdvance(m_offText));
    const int thumb = trackHeight - 2 * thumbMargin;
    return {qMax(96, textWidth + 2 * textPadding + thumb + thumbMargin), 48};
}

void ToggleSwitch::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled())
        p.setOpacity(0.5);

    const QRectF track(0.5, (height() - trackHeight) / 2.0 + 0.5, width() - 1.0, trackHeight - 1.0);
    const qreal radius = track.height() / 2;
    p.setPen(QPen(colourOf(Palette::actionBar), 1));
    p.setBrush(QColor(QString::fromLatin1(isOn() ? Palette::focus : Palette::resultNone)));
    p.drawRoundedRect(track, radius, radius);

    const qreal thumb = track.height() - 2 * thumbMargin;
    const qreal thumbLeft = isOn() ? track.right() - thumbMargin - thumb : track.left() + thumbMargin;
    const QRectF thumbRect(thumbLeft, track.top() + thumbMargin, thumb, thumb);
    p.setBrush(QColor(QString::fromLatin1(isDown() ? Palette::ordinary : Palette::white)));
    p.drawEllipse(thumbRect);

    QRectF textRect = track.adjusted(textPadding, 0, -textPadding, 0);
    if (isOn())
        textRect.setRight(thumbRect.left() - thumbMargin);
    else
        textRect.setLeft(thumbRect.right() + thumbMargin);
    p.setPen(colourOf(Palette::white));
    p.drawText(textRect, Qt::AlignCenter, currentText());

    if (hasFocus()) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(colourOf(Palette::focus), 2));
        p.drawRoundedRect(track.adjusted(-0.5, -0.5, 0.5, 0.5), radius, radius);
    }
}
