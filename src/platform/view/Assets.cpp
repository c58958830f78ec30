#include "platform/view/Assets.h"

#include "platform/view/Application.h"

#include <QApplication>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QPixmapCache>
#include <QtMath>

#include <future>
#include <map>

namespace {
constexpr int iconArea = 128 * 128;

QStringList& missing() {
    static QStringList paths;
    return paths;
}

// Pictures being decoded ahead, by path and width; only the GUI thread reads or changes the map.
std::map<QString, std::future<QImage>>& preloaded() {
    static std::map<QString, std::future<QImage>> pictures;
    return pictures;
}

// The width in the screen's pixels that a picture shown `width` wide needs; 0 stays 0.
int pixelWidth(int width) {
    return width > 0 ? qCeil(width * qApp->devicePixelRatio()) : 0;
}

// What the pixmap cache and the pictures decoded ahead know a picture by.
QString keyOf(const QString& path, int pixels) {
    return pixels > 0 ? path + QLatin1Char('@') + QString::number(pixels) : path;
}

QImage readPicture(const QString& path, int pixels) {
    // Turned into the screen's pixel format in place, so a large picture is held once while it
    // loads instead of twice, and scaled in that format, as a screen scales it.
    QImage picture = QImageReader(path).read();
    if (picture.hasAlphaChannel())
        picture.convertTo(QImage::Format_ARGB32_Premultiplied);
    if (pixels > 0 && picture.width() > pixels)
        picture = picture.scaledToWidth(pixels, Qt::SmoothTransformation);
    return picture;
}

void noteIfMissing(const QString& path) {
    if (missing().contains(path) || QFileInfo(path).isReadable())
        return;
    missing().append(path);
    qWarning("Picture missing from the install folder: %s", qPrintable(path));
}
} // namespace

QString assetPath(const QString& relative) {
    Application* app = Application::instance();
    if (!app || relative.isEmpty())
        return {};
    const QString path = app->storage().path(Storage::Root::Install, relative);
    noteIfMissing(path);
    return path;
}

QStringList missingAssets() {
    return missing();
}

QPixmap assetPixmap(const QString& relative, int width) {
    const QString path = assetPath(relative);
    if (path.isEmpty())
        return {};
    const int pixels = pixelWidth(width);
    const QString key = keyOf(path, pixels);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    const auto ahead = preloaded().find(key);
    if (ahead == preloaded().end()) {
        pixmap = QPixmap::fromImage(readPicture(path, pixels));
    } else {
        pixmap = QPixmap::fromImage(ahead->second.get());
        preloaded().erase(ahead);
    }
    // Icons are kept, since many screens and cards show the same ones; large pictures are not, so
    // that they leave memory with their screen.
    if (pixmap.width() * pixmap.height() <= iconArea)
        QPixmapCache::insert(key, pixmap);
    return pixmap;
}

void preloadAssets(const QList<AssetRequest>& pictures) {
    for (const AssetRequest& picture : pictures) {
        const QString path = assetPath(picture.relative);
        const int pixels = pixelWidth(picture.width);
        const QString key = keyOf(path, pixels);
        if (!path.isEmpty() && !preloaded().count(key))
            preloaded().emplace(key, std::async(std::launch::async, readPicture, path, pixels));
    }
}

QIcon assetIcon(const QString& relative, int width) {
    const QPixmap pixmap = assetPixmap(relative, width);
    return pixmap.isNull() ? QIcon() : QIcon(pixmap);
}

namespace {
// A picture shown at its preferred width, or narrower (keeping its proportions) when the
// screen has less room.
class FittedPicture : public QLabel {
public:
    FittedPicture(const QPixmap& source, int width)
        : m_source(source)
        , m_width(width) {
        setAlignment(Qt::AlignCenter);
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
        fit(width);
    }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override {
        return m_source.width() > 0 ? m_source.height() * qMin(width, m_width) / m_source.width() : 0;
    }
    QSize sizeHint() const override { return {m_width, heightForWidth(m_width)}; }
    QSize minimumSizeHint() const override { return {0, 0}; }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QLabel::resizeEvent(event);
        fit(width());
    }

private:
    void fit(int room) {
        const int shown = qMax(1, qMin(room, m_width));
        if (pixmap().width() != shown)
            setPixmap(m_source.scaledToWidth(shown, Qt::SmoothTransformation));
    }

    QPixmap m_source;
    int m_width;
};
} // namespace

QLabel* pictureLabel(const QString& relative, int width) {
    const QPixmap pixmap = assetPixmap(relative, width);
    if (pixmap.isNull()) {
        auto* label = new QLabel;
        label->setAlignment(Qt::AlignCenter);
        return label;
    }
    return new FittedPicture(pixmap, width);
}
