#include "platform/controls/Picture.h"

#include <QGestureEvent>
#include <QPainter>
#include <QPinchGesture>

namespace {
bool gestureMode = false;
}

void TouchInput::setGestureMode() {
    gestureMode = true;
}

bool TouchInput::isGestureMode() {
    return gestureMode;
}

ZoomEvent::ZoomEvent(qreal scaleX, qreal scaleY)
    : QEvent(eventType())
    , m_scaleX(scaleX)
    , m_scaleY(scaleY) {}

QEvent::Type ZoomEvent::eventType() {
    static const auto type = QEvent::Type(QEvent::registerEventType());
    return type;
}

Picture::Picture(const QString& id, QWidget* parent)
    : QWidget(parent) {
    setObjectName(id);
    setAttribute(Qt::WA_AcceptTouchEvents);
    grabGesture(Qt::PinchGesture);
}

void Picture::setPixmap(const QPixmap& pixmap) {
    m_pixmap = pixmap;
    rescaled();
}

void Picture::setScaleX(qreal scale) {
    m_scaleX = scale;
    rescaled();
}

void Picture::setScaleY(qreal scale) {
    m_scaleY = scale;
    rescaled();
}

void Picture::setSmoothing(bool on) {
    m_smoothing = on;
    update();
}

QSize Picture::sizeHint() const {
    // Far beyond any screen the size is capped, so layouts stay sane however far a pinch goes.
    const qreal limit = 1e6;
    return QSize(int(qBound<qreal>(0, m_pixmap.width() * m_scaleX, limit)),
                 int(qBound<qreal>(0, m_pixmap.height() * m_scaleY, limit)));
}

bool Picture::event(QEvent* event) {
    if (event->type() == ZoomEvent::eventType()) {
        if (TouchInput::isGestureMode()) {
            const auto* zoomEvent = static_cast<ZoomEvent*>(event);
            emit zoom(zoomEvent->scaleX(), zoomEvent->scaleY());
        }
        return true;
    }
    if (event->type() == QEvent::Gesture) {
        auto* gestures = static_cast<QGestureEvent*>(event);
        if (auto* pinch = static_cast<QPinchGesture*>(gestures->gesture(Qt::PinchGesture))) {
            gestures->accept(pinch);
            // A finished gesture repeats the values of its last update, which were already applied.
            if (TouchInput::isGestureMode() && pinch->state() != Qt::GestureFinished &&
                pinch->state() != Qt::GestureCanceled && (pinch->changeFlags() & QPinchGesture::ScaleFactorChanged))
                emit zoom(pinch->scaleFactor(), pinch->scaleFactor());
        }
        return true;
    }
    return QWidget::event(event);
}

void Picture::paintEvent(QPaintEvent*) {
    if (m_pixmap.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, m_smoothing);
    painter.drawPixmap(QRectF(QPointF(0, 0), QSizeF(sizeHint())), m_pixmap, QRectF(m_pixmap.rect()));
}

void Picture::rescaled() {
    setFixedSize(sizeHint());
    updateGeometry();
    update();
}
