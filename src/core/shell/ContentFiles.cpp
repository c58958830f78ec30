#include "core/shell/ContentFiles.h"

#include "platform/Storage.h"

Q_LOGGING_CATEGORY(lcContent, "flumora.content")

ContentText ContentFiles::read(const Storage& storage, const QString& relative) {
    bool ok = false;
    const QByteArray bytes = storage.read(Storage::Root::Install, relative, &ok);
    if (ok && !bytes.isEmpty())
        return {QString::fromUtf8(bytes), {}};
    const QString path = storage.path(Storage::Root::Install, relative);
    qCCritical(lcContent) << "cannot read" << path << (ok ? "(empty file)" : "(missing or unreadable)");
    return {
        {},
        QStringLiteral("This page could not be shown: %1 is missing from the app's install folder. Reinstall the app.")
            .arg(relative)};
}

ContentText ContentFiles::page(const Storage& storage, const QString& name) {
    return read(storage, QStringLiteral("pages/%1.html").arg(name));
}
