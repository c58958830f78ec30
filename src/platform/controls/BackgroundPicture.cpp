#include "platform/controls/BackgroundPicture.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QPainter>
#include <QWidget>

BackgroundPicture::BackgroundPicture(QWidget* widget, const QPixmap& picture, bool dimWhenDisabled)
    : QObject(widget)
    , m_widget(widget)
    , m_picture(picture)
    , m_dimWhenDisabled(dimWhenDisabled) {
    widget->installEventFilter(this);
    applyOpacity();
    widget->update();
}

bool BackgroundPicture::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_widget) {
        if (event->type() == QEvent::Paint && !m_picture.isNull()) {
            // The widget's own background is already drawn; its paint handler and its children
            // come after this, so the picture lies between them.
            QPainter painter(m_widget);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawPixmap(m_widget->rect(), m_picture);
        } else if (event->type() == QEvent::EnabledChange) {
            applyOpacity();
        }
    }
    return QObject::eventFilter(watched, event);
}

void BackgroundPicture::applyOpacity() {
    if (!m_dimWhenDisabled)
        return;
    if (m_widget->isEnabled()) {
        m_widget->setGraphicsEffect(nullptr);
        return;
    }
    auto* dim = new QGraphicsOpacityEffect(m_widget);
    dim->setOpacity(0.5);
    m_widget->setGraphicsEffect(dim);
}
