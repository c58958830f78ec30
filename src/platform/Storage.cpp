#include "platform/Storage.h"

#include "platform/Logging.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

Storage::Storage(QString installRoot, QString privateRoot, QString sharedRoot)
    : m_roots{std::move(installRoot), std::move(privateRoot), std::move(sharedRoot)} {}

QString Storage::path(Root root, const QString& relative) const {
    const QString& base = m_roots[int(root)];
    return relative.isEmpty() ? base : QDir(base).filePath(relative);
}

bool Storage::exists(Root root, const QString& relative) const {
    return QFileInfo::exists(path(root, relative));
}

bool Storage::makeDirectory(Root root, const QString& relative) const {
    if (QDir().mkpath(path(root, relative)))
        return true;
    qCWarning(lcStorage) << "cannot make the folder" << path(root, relative);
    return false;
}

QStringList Storage::list(Root root, const QString& relative) const {
    return QDir(path(root, relative)).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

QByteArray Storage::read(Root root, const QString& relative, bool* ok) const {
    QFile file(path(root, relative));
    const bool opened = file.open(QIODevice::ReadOnly);
    if (ok)
        *ok = opened;
    return opened ? file.readAll() : QByteArray();
}

bool Storage::write(Root root, const QString& relative, const QByteArray& bytes) const {
    const QString target = path(root, relative);
    if (!QDir().mkpath(QFileInfo(target).absolutePath())) {
        qCWarning(lcStorage) << "cannot make the folder of" << target;
        return false;
    }
    QSaveFile file(target);
    const bool written = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
    if (!written) {
        qCWarning(lcStorage) << "cannot write" << target << ':' << file.errorString();
        file.cancelWriting();
    }
    return written;
}

bool Storage::remove(Root root, const QString& relative) const {
    QFile file(path(root, relative));
    if (file.remove())
        return true;
    qCWarning(lcStorage) << "cannot remove" << file.fileName() << ':' << file.errorString();
    return false;
}

bool Storage::removeDirectory(Root root, const QString& relative) const {
    if (QDir(path(root, relative)).removeRecursively())
        return true;
    qCWarning(lcStorage) << "cannot remove the folder, or some of its files," << path(root, relative);
    return false;
}

bool Storage::copy(Root fromRoot, const QString& from, Root toRoot, const QString& to, bool overwrite) const {
    const QString source = path(fromRoot, from);
    const QString target = path(toRoot, to);
    if (!QFileInfo::exists(source))
        return false;
    if (QFileInfo::exists(target)) {
        if (!overwrite)
            return false;
        QFile::remove(target);
    }
    QDir().mkpath(QFileInfo(target).absolutePath());
    QFile file(source);
    if (!file.copy(target)) {
        qCWarning(lcStorage) << "cannot copy" << source << "to" << target << ':' << file.errorString();
        return false;
    }
    // Files that come with the app are read-only; their private copies must be writable.
    QFile::setPermissions(target, QFile::permissions(target) | QFileDevice::WriteOwner | QFileDevice::ReadOwner);
    return true;
}

QString Storage::copyTemplate(const QString& fileName) const {
    if (!exists(Root::Private, fileName) && !copy(Root::Install, fileName, Root::Private, fileName, false))
        return {};
    return path(Root::Private, fileName);
}

QString Storage::sanitizeFileName(const QString& name) {
    static const QString forbidden = QStringLiteral("/\\:*?\"<>|");
    QString result;
    qsizetype bytes = 0;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name.at(i);
        if (forbidden.contains(c) || c.category() == QChar::Other_Control)
            continue;
        // A surrogate pair is one character of four UTF-8 bytes, kept or cut whole.
        const bool pair = c.isHighSurrogate() && i + 1 < name.size() && name.at(i + 1).isLowSurrogate();
        const int size = pair ? 4 : c.unicode() < 0x80 ? 1 : c.unicode() < 0x800 ? 2 : 3;
        if (bytes + size > maxFileNameBytes)
            break;
        bytes += size;
        result += c;
        if (pair)
            result += name.at(++i);
    }
    return result;
}
