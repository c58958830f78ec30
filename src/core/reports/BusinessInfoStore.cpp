#include "core/reports/BusinessInfoStore.h"

namespace {
// A missing field is stored as the empty text, never as NULL.
QString textOf(const Record& record, const QString& column) {
    const QString text = record.value(column).toString();
    return text.isNull() ? QString(QLatin1String("")) : text;
}
} // namespace

BusinessInfoStore::BusinessInfoStore(const Storage& storage)
    : m_db(storage.copyTemplate(QString::fromLatin1(fileName))) {}

const QStringList& BusinessInfoStore::textColumns() {
    static const QStringList columns{
        QStringLiteral("BusinessName"), QStringLiteral("Contact"), QStringLiteral("Address"), QStringLiteral("City"),
        QStringLiteral("State"),        QStringLiteral("Zip"),     QStringLiteral("Phone"),   QStringLiteral("Email"),
    };
    return columns;
}

Record BusinessInfoStore::profile() {
    const QList<Record> rows = m_db.query(QStringLiteral("SELECT * FROM info WHERE id = 1"));
    return rows.isEmpty() ? Record() : rows.first();
}

bool BusinessInfoStore::save(const Record& profile) {
    Record params;
    for (const QString& column : textColumns())
        params.insert(column, textOf(profile, column));
    params.insert(QStringLiteral("logoFile"), textOf(profile, QStringLiteral("logoFile")));
    return m_db.exec(QStringLiteral("UPDATE info SET BusinessName = :BusinessName, Contact = :Contact, "
                                    "Address = :Address, City = :City, State = :State, Zip = :Zip, "
                                    "Phone = :Phone, Email = :Email, logoFile = :logoFile WHERE id = 1"),
                     params);
}
