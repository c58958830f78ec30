#pragma once

#include <QEvent>
#include <QPixmap>
#include <QPointF>
#include <QWidget>

#include <optional>

// The app-wide mode of multi-touch input. Zoom gestures reach pictures only in gesture mode;
// once switched on, the mode stays on for the rest of the run.
namespace TouchInput {
void setGestureMode();
bool isGestureMode();
} // namespace TouchInput

// A zoom gesture on a picture: one scale factor per axis, relative to the previous event of the
// same gesture, and the centre of the pinch in the picture's coordinates (none: the middle of
// the part in view). Pinches arrive through Qt's gesture framework and are turned into these events.
class ZoomEvent : public QEvent {
public:
    ZoomEvent(qreal scaleX, qreal scaleY, std::optional<QPointF> centre = std::nullopt);
    static QEvent::Type eventType();
    qreal scaleX() const { return m_scaleX; }
    qreal scaleY() const { return m_scaleY; }
    std::optional<QPointF> centre() const { return m_centre; }

private:
    qreal m_scaleX;
    qreal m_scaleY;
    std::optional<QPointF> m_centre;
};

// A picture drawn at a scale per axis (1 is the picture's own pixel size), smoothed or not. In a
// scroll area, a zoom keeps the point under the pinch centre where it was on the screen.
class Picture : public QWidget {
    Q_OBJECT
public:
    explicit Picture(const QString& id, QWidget* parent = nullptr);

    void setPixmap(const QPixmap& pixmap);
    QPixmap pixmap() const { return m_pixmap; }

    qreal scaleX() const { return m_scaleX; }
    qreal scaleY() const { return m_scaleY; }
    void setScaleX(qreal scale);
    void setScaleY(qreal scale);

    bool smoothing() const { return m_smoothing; }
    void setSmoothing(bool on);

    QSize sizeHint() const override;

signals:
    // A zoom gesture over the picture, in gesture mode.
    void zoom(qreal scaleX, qreal scaleY);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void rescaled();
    void zoomAround(qreal scaleX, qreal scaleY, std::optional<QPointF> centre);
    QRect visiblePart() const;

    QPixmap m_pixmap;
    qreal m_scaleX = 1;
    qreal m_scaleY = 1;
    bool m_smoothing = false;
};
