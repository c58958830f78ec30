#include "core/reports/ReportOwners.h"

#include "platform/Logging.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {
QJsonObject readOwners(const Storage& storage) {
    bool ok = false;
    const QByteArray bytes = storage.read(Storage::Root::Private, QString::fromLatin1(ReportOwners::fileName), &ok);
    return ok ? QJsonDocument::fromJson(bytes).object() : QJsonObject();
}
} // namespace

ReportOwners::ReportOwners(const Storage& storage)
    : m_storage(storage) {}

std::optional<qint64> ReportOwners::owner(const QString& reportFile) const {
    const QJsonValue id = readOwners(m_storage).value(reportFile);
    if (!id.isDouble())
        return std::nullopt;
    return qint64(id.toDouble());
}

bool ReportOwners::setOwner(const QString& reportFile, qint64 inspectionId) const {
    QJsonObject owners = readOwners(m_storage);
    owners.insert(reportFile, double(inspectionId));
    const bool written = m_storage.write(Storage::Root::Private, QString::fromLatin1(fileName),
                                         QJsonDocument(owners).toJson(QJsonDocument::Compact));
    if (!written)
        qCWarning(lcCore) << "report owners not saved in"
                          << m_storage.path(Storage::Root::Private, QString::fromLatin1(fileName));
    return written;
}
