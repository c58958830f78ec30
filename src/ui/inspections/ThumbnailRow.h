#pragma once

#include <QVariant>
#include <QWidget>

class PhotoStore;
class QHBoxLayout;
class QScrollArea;

// One horizontal row of 100 x 100 photo thumbnails (`thumbnail`) on a band (`pics`); it stays
// hidden while it is empty. A sideways-scrolling area is made only once the thumbnails no longer
// fit the row's width, since most rows fit and a scroll area per card is costly to build.
class ThumbnailRow : public QWidget {
    Q_OBJECT
public:
    explicit ThumbnailRow(QWidget* parent = nullptr);
    // Appends the thumbnail of one finding's photo; it stays empty when the file is missing.
    void addPhoto(const PhotoStore& photos, qint64 inspectionId, const QVariant& image);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void arrange();
    void makeScroller();

    QWidget* m_band;
    QHBoxLayout* m_pics;
    QScrollArea* m_scroller = nullptr;
    int m_count = 0;
};
