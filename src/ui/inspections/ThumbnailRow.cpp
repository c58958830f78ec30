#include "ui/inspections/ThumbnailRow.h"

#include "core/inspections/PhotoStore.h"
#include "ui/inspections/PhotoLabel.h"

#include <QHBoxLayout>

namespace {
constexpr QSize thumbnailSize = PhotoStore::thumbnailSize;
}

ThumbnailRow::ThumbnailRow(QWidget* parent)
    : QScrollArea(parent) {
    setObjectName(QStringLiteral("picsScroller"));
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(true);
    setFixedHeight(thumbnailSize.height() + 4);
    auto* pics = new QWidget;
    pics->setObjectName(QStringLiteral("pics"));
    m_pics = new QHBoxLayout(pics);
    m_pics->setContentsMargins(0, 0, 0, 0);
    m_pics->setSpacing(6);
    m_pics->addStretch(1);
    setWidget(pics);
    hide();
}

void ThumbnailRow::addPhoto(const PhotoStore& photos, qint64 inspectionId, const QVariant& image) {
    auto* thumbnail = new PhotoLabel(photos.thumbnail(inspectionId, image), thumbnailSize);
    thumbnail->setObjectName(QStringLiteral("thumbnail"));
    m_pics->insertWidget(m_count++, thumbnail);
    show();
}
