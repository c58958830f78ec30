#include "ui/inspections/PhotoLabel.h"

#include "core/inspections/PhotoStore.h"

#include <QPixmap>

PhotoLabel::PhotoLabel(const PhotoStore& photos, qint64 inspectionId, const QVariant& image, QSize size,
                       QWidget* parent)
    : QLabel(parent) {
    setFixedSize(size);
    setAlignment(Qt::AlignCenter);
    const QImage picture = photos.picture(inspectionId, image, size);
    if (!picture.isNull())
        setPixmap(QPixmap::fromImage(picture));
}
