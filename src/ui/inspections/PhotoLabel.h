#pragma once

#include <QLabel>
#include <QVariant>

class PhotoStore;

// A picture area of fixed size that shows a finding's photo fitted into it, decoded at the size
// shown. It stays empty when the finding's photo file is missing.
class PhotoLabel : public QLabel {
    Q_OBJECT
public:
    PhotoLabel(const PhotoStore& photos, qint64 inspectionId, const QVariant& image, QSize size,
               QWidget* parent = nullptr);
    // Shows a picture already fitted into `size`; a null picture leaves it empty.
    PhotoLabel(const QImage& picture, QSize size, QWidget* parent = nullptr);
};
