#include "ui/references/ChartPicture.h"

#include "platform/view/Assets.h"

#include <QResizeEvent>

ChartPicture::ChartPicture(const QString& assetPath, double widthShare)
    : m_source(assetPixmap(assetPath))
    , m_share(widthShare) {
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setMinimumWidth(1);
}

void ChartPicture::setWidthShare(double share) {
    m_share = share;
    updateGeometry();
    redraw();
}

QSize ChartPicture::drawnSize() const {
    if (m_source.isNull() || width() <= 0)
        return {};
    const int w = qRound(width() * m_share);
    return {w, qRound(double(w) * m_source.height() / m_source.width())};
}

int ChartPicture::heightForWidth(int width) const {
    if (m_source.isNull())
        return 0;
    return qRound(width * m_share * m_source.height() / m_source.width());
}

QSize ChartPicture::sizeHint() const {
    return m_source.isNull() ? QSize(0, 0) : m_source.size();
}

void ChartPicture::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    redraw();
}

void ChartPicture::redraw() {
    const QSize size = drawnSize();
    if (size.isEmpty())
        return;
    setPixmap(m_source.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}
