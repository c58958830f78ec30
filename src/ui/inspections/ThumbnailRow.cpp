#include "ui/inspections/ThumbnailRow.h"

#include "core/inspections/PhotoStore.h"
#include "ui/inspections/PhotoLabel.h"

#include <QHBoxLayout>
#include <QScrollArea>

namespace {
constexpr QSize thumbnailSize = PhotoStore::thumbnailSize;
}

ThumbnailRow::ThumbnailRow(QWidget* parent)
    : QWidget(parent)
    , m_band(new QWidget(this)) {
    setObjectName(QStringLiteral("picsScroller"));
    setFixedHeight(thumbnailSize.height() + 4);
    m_band->setObjectName(QStringLiteral("pics"));
    // The grey band, as a scroll area fills its content.
    m_band->setAutoFillBackground(true);
    m_pics = new QHBoxLayout(m_band);
    m_pics->setContentsMargins(0, 0, 0, 0);
    m_pics->setSpacing(6);
    m_pics->addStretch(1);
    hide();
}

void ThumbnailRow::addPhoto(const PhotoStore& photos, qint64 inspectionId, const QVariant& image) {
    auto* thumbnail = new PhotoLabel(photos.thumbnail(inspectionId, image), thumbnailSize);
    thumbnail->setObjectName(QStringLiteral("thumbnail"));
    m_pics->insertWidget(m_count++, thumbnail);
    show();
    // A row not yet on screen is arranged when it gets its size.
    if (isVisible())
        arrange();
    updateGeometry();
}

// As wide as the thumbnails, within the bound a scroll area puts on its own size hint.
QSize ThumbnailRow::sizeHint() const {
    const int line = fontMetrics().height();
    return QSize(qMin(m_band->sizeHint().width(), 36 * line), height());
}

// Narrower than any card: the row scrolls rather than widening the card.
QSize ThumbnailRow::minimumSizeHint() const {
    return QSize(0, height());
}

void ThumbnailRow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    arrange();
}

void ThumbnailRow::arrange() {
    if (!m_scroller && m_band->sizeHint().width() > width())
        makeScroller();
    if (m_scroller)
        m_scroller->setGeometry(rect());
    else
        m_band->setGeometry(rect());
}

void ThumbnailRow::makeScroller() {
    m_scroller = new QScrollArea(this);
    m_scroller->setFrameShape(QFrame::NoFrame);
    m_scroller->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroller->setWidgetResizable(true);
    m_scroller->setWidget(m_band);
    m_scroller->show();
}
