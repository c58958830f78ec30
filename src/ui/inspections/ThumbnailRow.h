#pragma once

#include <QScrollArea>
#include <QVariant>

class PhotoStore;
class QHBoxLayout;

// One horizontal row of 100 x 100 photo thumbnails (`thumbnail`) in the group `pics`; it
// scrolls sideways when the row is wider than the card and stays hidden while it is empty.
class ThumbnailRow : public QScrollArea {
    Q_OBJECT
public:
    explicit ThumbnailRow(QWidget* parent = nullptr);
    // Appends the thumbnail of one finding's photo; it stays empty when the file is missing.
    void addPhoto(const PhotoStore& photos, qint64 inspectionId, const QVariant& image);

private:
    QHBoxLayout* m_pics;
    int m_count = 0;
};
