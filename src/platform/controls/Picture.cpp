#include "platform/controls/Picture.h"

#include <QGestureEvent>
#include <QPainter>
#include <QPinchGesture>
#include <QScrollArea>
#include <QScrollBar>

namespace {
bool gestureMode = false;
}

void TouchInput::setGestureMode() {
    gestureMode = true;
}

bool TouchInput::isGestureMode() {
    return gestureMode;
}

ZoomEvent::ZoomEvent(qreal scaleX, qreal scaleY, std::optional<QPointF> centre)
    : QEvent(eventType())
    , m_scaleX(scaleX)
    , m_scaleY(scaleY)
    , m_centre(centre) {}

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
    return QSize(qRound(qBound<qreal>(0, m_pixmap.width() * m_scaleX, limit)),
                 qRound(qBound<qreal>(0, m_pixmap.height() * m_scaleY, limit)));
}

bool Picture::event(QEvent* event) {
    if (event->type() == ZoomEvent::eventType()) {
        if (TouchInput::isGestureMode()) {
            const auto* zoomEvent = static_cast<ZoomEvent*>(event);
            zoomAround(zoomEvent->scaleX(), zoomEvent->scaleY(), zoomEvent->centre());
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
                zoomAround(pinch->scaleFactor(), pinch->scaleFactor(), mapFromGlobal(pinch->centerPoint()));
        }
        return true;
    }
    return QWidget::event(event);
}

// The part of the picture that its scroll area shows, in the picture's coordinates.
QRect Picture::visiblePart() const {
    return visibleRegion().boundingRect();
}

void Picture::zoomAround(qreal scaleX, qreal scaleY, std::optional<QPointF> centre) {
    auto* area = parentWidget() ? qobject_cast<QScrollArea*>(parentWidget()->parentWidget()) : nullptr;
    const QSizeF before = size();
    const QPointF anchor = centre.value_or(QRectF(visiblePart()).center());
    const QPointF onScreen = area ? QPointF(mapTo(area->viewport(), anchor.toPoint())) : QPointF();
    emit zoom(scaleX, scaleY);
    if (!area || before.isEmpty())
        return;
    // The picture point that was under the centre is brought back under it.
    const QPointF grown(anchor.x() * width() / before.width(), anchor.y() * height() / before.height());
    area->horizontalScrollBar()->setValue(qRound(grown.x() - onScreen.x()));
    area->verticalScrollBar()->setValue(qRound(grown.y() - onScreen.y()));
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
