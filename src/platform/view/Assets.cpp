#include "platform/view/Assets.h"

#include "platform/view/Application.h"

#include <QFileInfo>
#include <QImageReader>
#include <QLabel>

#include <future>
#include <map>

namespace {
QStringList& missing() {
    static QStringList paths;
    return paths;
}

// Pictures being decoded ahead, by path; only the GUI thread reads or changes the map.
std::map<QString, std::future<QImage>>& preloaded() {
    static std::map<QString, std::future<QImage>> pictures;
    return pictures;
}

QImage readPicture(const QString& path) {
    // Turned into the screen's pixel format in place, so a large picture is held once while it
    // loads instead of twice.
    QImage picture = QImageReader(path).read();
    if (picture.hasAlphaChannel())
        picture.convertTo(QImage::Format_ARGB32_Premultiplied);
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

QPixmap assetPixmap(const QString& relative) {
    const QString path = assetPath(relative);
    if (path.isEmpty())
        return {};
    const auto ahead = preloaded().find(path);
    if (ahead == preloaded().end())
        return QPixmap::fromImage(readPicture(path));
    QImage picture = ahead->second.get();
    preloaded().erase(ahead);
    return QPixmap::fromImage(std::move(picture));
}

void preloadAssets(const QStringList& relatives) {
    for (const QString& relative : relatives) {
        const QString path = assetPath(relative);
        if (!path.isEmpty() && !preloaded().count(path))
            preloaded().emplace(path, std::async(std::launch::async, readPicture, path));
    }
}

QIcon assetIcon(const QString& relative) {
    const QPixmap pixmap = assetPixmap(relative);
    return pixmap.isNull() ? QIcon() : QIcon(pixmap);
}

QLabel* pictureLabel(const QString& relative, int width) {
    auto* label = new QLabel;
    label->setAlignment(Qt::AlignCenter);
    const QPixmap pixmap = assetPixmap(relative);
    if (!pixmap.isNull())
        label->setPixmap(pixmap.scaledToWidth(width, Qt::SmoothTransformation));
    return label;
}
