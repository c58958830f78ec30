#include "core/inspections/PhotoStore.h"

#include "core/inspections/PhotoImages.h"
#include "platform/Logging.h"
#include "platform/Storage.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace {
const int storedQuality = 90;
const int turnedQuality = 100;
const int thumbnailQuality = 90;

QString workingCopy() {
    return QStringLiteral("imageCopy.jpg");
}
} // namespace

PhotoStore::PhotoStore(const Storage& storage)
    : m_storage(storage) {}

bool PhotoStore::isPlainName(const QString& name) {
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) &&
           name != QLatin1String("..") && name != QLatin1String(".");
}

QString PhotoStore::folder(qint64 inspectionId) {
    return QStringLiteral("Inspections/%1").arg(inspectionId);
}

QString PhotoStore::relativePath(qint64 inspectionId, const QString& name) {
    return folder(inspectionId) + QLatin1Char('/') + name;
}

QString PhotoStore::thumbnailPath(qint64 inspectionId, const QString& name) {
    return thumbnailFolder(inspectionId) + QLatin1Char('/') + name;
}

QString PhotoStore::thumbnailFolder(qint64 inspectionId) {
    return QStringLiteral("Thumbnails/%1").arg(inspectionId);
}

QString PhotoStore::photoName(int prefix, const QString& pickedFilePath) {
    return QString::number(prefix) + QFileInfo(pickedFilePath).fileName();
}

QString PhotoStore::existingPath(qint64 inspectionId, const QVariant& image) const {
    const QString name = image.toString();
    if (image.isNull() || !isPlainName(name))
        return {};
    const QString path = m_storage.path(Storage::Root::Shared, relativePath(inspectionId, name));
    return QFileInfo(path).isFile() ? path : QString();
}

QImage PhotoStore::picture(qint64 inspectionId, const QVariant& image, QSize box) const {
    const QString path = existingPath(inspectionId, image);
    return path.isEmpty() ? QImage() : PhotoImages::decodeFitted(path, box);
}

QImage PhotoStore::thumbnail(qint64 inspectionId, const QVariant& image) const {
    const QString photo = existingPath(inspectionId, image);
    if (photo.isEmpty())
        return {};
    // A copy carries its photo's modification time; any other time means the photo has changed since.
    const QDateTime photoTime = QFileInfo(photo).lastModified();
    const QString copy = m_storage.path(Storage::Root::Private, thumbnailPath(inspectionId, image.toString()));
    const QFileInfo copyInfo(copy);
    if (copyInfo.isFile() && copyInfo.lastModified() == photoTime) {
        QImageReader reader(copy, "jpeg");
        const QImage cached = reader.read();
        if (!cached.isNull())
            return cached;
    }
    const QImage picture = PhotoImages::decodeFitted(photo, thumbnailSize);
    if (!picture.isNull() && m_storage.write(Storage::Root::Private, thumbnailPath(inspectionId, image.toString()),
                                             PhotoImages::encodeJpeg(picture, thumbnailQuality))) {
        QFile written(copy);
        if (written.open(QIODevice::ReadWrite))
            written.setFileTime(photoTime, QFileDevice::FileModificationTime);
    }
    return picture;
}

bool PhotoStore::storeScaledCopy(const QString& sourcePath, int quarterTurns, qint64 inspectionId,
                                 const QString& name) const {
    const QByteArray bytes =
        PhotoImages::encodeJpeg(PhotoImages::decodeStored(sourcePath, quarterTurns), storedQuality);
    return !bytes.isEmpty() && m_storage.write(Storage::Root::Shared, relativePath(inspectionId, name), bytes);
}

bool PhotoStore::turnStored(qint64 inspectionId, const QString& name) const {
    const QString path = existingPath(inspectionId, name);
    if (path.isEmpty())
        return false;
    const QImage stored(path);
    const QByteArray bytes = PhotoImages::encodeJpeg(PhotoImages::rotatePicture(stored, 90), turnedQuality);
    if (bytes.isEmpty() || !m_storage.write(Storage::Root::Private, workingCopy(), bytes))
        return false;
    bool read = false;
    const QByteArray copy = m_storage.read(Storage::Root::Private, workingCopy(), &read);
    const bool written = read && m_storage.write(Storage::Root::Shared, relativePath(inspectionId, name), copy);
    // A working copy left behind is overwritten by the next turn.
    if (!m_storage.remove(Storage::Root::Private, workingCopy()))
        qCWarning(lcCore) << "the working copy" << workingCopy() << "stays until the next turn";
    return written;
}

bool PhotoStore::remove(qint64 inspectionId, const QString& name) const {
    if (!isPlainName(name))
        return true;
    // A thumbnail copy left behind is never shown: it is read only while its photo is there, unchanged.
    const QString thumbnail = thumbnailPath(inspectionId, name);
    if (m_storage.exists(Storage::Root::Private, thumbnail) && !m_storage.remove(Storage::Root::Private, thumbnail))
        qCWarning(lcCore) << "the thumbnail copy" << thumbnail << "stays behind unused";
    const QString rel = relativePath(inspectionId, name);
    return !m_storage.exists(Storage::Root::Shared, rel) || m_storage.remove(Storage::Root::Shared, rel);
}

bool PhotoStore::removeFolder(qint64 inspectionId) const {
    if (!m_storage.removeDirectory(Storage::Root::Private, thumbnailFolder(inspectionId)))
        qCWarning(lcCore) << "thumbnail copies of inspection" << inspectionId << "stay behind unused";
    return m_storage.removeDirectory(Storage::Root::Shared, folder(inspectionId));
}
