#include "platform/controls/PictureButton.h"

#include "platform/view/Assets.h"

#include <QPainter>
#include <QSvgRenderer>

PictureButton::PictureButton(const QString& upPicture, QWidget* parent)
    : QAbstractButton(parent) {
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    setPicture(ButtonState::Up, upPicture);
}

void PictureButton::setPicture(ButtonState state, const QString& picture) {
    m_pictures.insert(state, picture);
    if (picture.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
        if (!m_vectors.contains(picture))
            m_vectors.insert(picture, new QSvgRenderer(assetPath(picture), this));
    } else if (!m_bitmaps.contains(picture)) {
        m_bitmaps.insert(picture, assetPixmap(picture));
    }
    update();
}

QString PictureButton::currentPicture() const {
    return m_pictures.value(state(), m_pictures.value(ButtonState::Up));
}

QSize PictureButton::sizeHint() const {
    const QString up = m_pictures.value(ButtonState::Up);
    QSize natural = m_vectors.contains(up) ? m_vectors.value(up)->defaultSize() : m_bitmaps.value(up).size();
    if (natural.isEmpty())
        natural = QSize(48, 48);
    return natural.expandedTo(QSize(48, 48));
}

void PictureButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QString picture = currentPicture();
    if (QSvgRenderer* vector = m_vectors.value(picture)) {
        const QSizeF size = QSizeF(vector->defaultSize()).scaled(QSizeF(rect().size()), Qt::KeepAspectRatio);
        vector->render(&p, QRectF(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), size));
        return;
    }
    const QPixmap bitmap = m_bitmaps.value(picture);
    if (bitmap.isNull())
        return;
    const QPixmap fitted = bitmap.scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    p.drawPixmap((width() - fitted.width()) / 2, (height() - fitted.height()) / 2, fitted);
}
