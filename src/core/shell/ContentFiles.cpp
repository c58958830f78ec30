#include "core/shell/ContentFiles.h"

#include "platform/Storage.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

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

ContentTable ContentFiles::table(const Storage& storage, const QString& name) {
    const QString file = QStringLiteral("pages/%1.json").arg(name);
    const ContentText text = read(storage, file);
    if (!text.ok())
        return {{}, text.error};
    const QJsonDocument document = QJsonDocument::fromJson(text.text.toUtf8());
    if (!document.isArray() || document.array().isEmpty()) {
        qCCritical(lcContent) << file << "is not a list of rows";
        return {{}, QStringLiteral("This page could not be shown: %1 is damaged. Reinstall the app.").arg(file)};
    }
    ContentTable result;
    for (const QJsonValue& value : document.array())
        result.rows.append(Record(value.toObject().toVariantMap()));
    return result;
}

ContentText ContentFiles::sources(const Storage& storage, const QString& screen) {
    const QString file = QStringLiteral("pages/sources.json");
    const ContentText text = read(storage, file);
    if (!text.ok())
        return text;
    const QString line = QJsonDocument::fromJson(text.text.toUtf8()).object().value(screen).toString();
    if (!line.isEmpty())
        return {QStringLiteral("Sources: ") + line, {}};
    qCCritical(lcContent) << file << "names no sources for" << screen;
    return {{},
            QStringLiteral("The sources of this page could not be shown: %1 has none for %2. Reinstall the app.")
                .arg(file, screen)};
}
