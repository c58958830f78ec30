#include "core/reports/BusinessLogo.h"

#include <QFile>
#include <QFileInfo>

namespace BusinessLogo {

namespace {

QString freeName(const Storage& storage, const QString& fileName) {
    const QFileInfo info(fileName);
    const QString base = info.completeBaseName();
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    QString candidate = fileName;
    for (int n = 2; storage.exists(Storage::Root::Private, candidate); ++n)
        candidate = QStringLiteral("%1-%2%3").arg(base).arg(n).arg(suffix);
    return candidate;
}

} // namespace

QString placedLogo(const Storage& storage, const Record& profile) {
    const QString name = profile.value(QStringLiteral("logoFile")).toString();
    if (name.isEmpty() || name == QLatin1String(" ") || !storage.exists(Storage::Root::Private, name))
        return {};
    return name;
}

QString replace(const Storage& storage, const QString& storedName, const QString& pickedPath) {
    const QString stored = storedName.isEmpty() ? QString() : storage.path(Storage::Root::Private, storedName);
    // The user may pick the very file the profile already uses.
    if (!stored.isEmpty() && QFileInfo(stored) == QFileInfo(pickedPath))
        return storedName;
    if (!stored.isEmpty() && QFileInfo(stored).isFile())
        QFile::remove(stored);
    const QString name = freeName(storage, QFileInfo(pickedPath).fileName());
    if (!QFile::copy(pickedPath, storage.path(Storage::Root::Private, name)))
        return QString(QLatin1String(""));
    return name;
}

} // namespace BusinessLogo
