#include "ui/inspections/PhotoLabel.h"

#include "core/inspections/PhotoStore.h"

#include <QPixmap>

PhotoLabel::PhotoLabel(const PhotoStore& photos, qint64 inspectionId, const QVariant& image, QSize size,
                       QWidget* parent)
    : PhotoLabel(photos.picture(inspectionId, image, size), size, parent) {}

PhotoLabel::PhotoLabel(const QImage& picture, QSize size, QWidget* parent)
    : QLabel(parent) {
    setFixedSize(size);
    setAlignment(Qt::AlignCenter);
    if (!picture.isNull())
        setPixmap(QPixmap::fromImage(picture));
}
