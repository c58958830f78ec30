#pragma once

#include "platform/Record.h"

#include <QStringList>

// Helpers for the inspection record (one `people` row) as screens hand it to each other.
namespace InspectionRecord {
inline qint64 id(const Record& record) {
    return record.value(QStringLiteral("ID")).toLongLong();
}

// The fields Name, Address, City, State, Zip, Telephone, Email, LevelOfInspection and ID, which
// the finding editor and the component deletion hand back (the date fields are left out).
inline QStringList contactFields() {
    return {QStringLiteral("Name"),  QStringLiteral("Address"),
            QStringLiteral("City"),  QStringLiteral("State"),
            QStringLiteral("Zip"),   QStringLiteral("Telephone"),
            QStringLiteral("Email"), QStringLiteral("LevelOfInspection"),
            QStringLiteral("ID")};
}

// All twelve fields of the record.
inline QStringList allFields() {
    return {QStringLiteral("Name"),   QStringLiteral("Address"),
            QStringLiteral("City"),   QStringLiteral("State"),
            QStringLiteral("Zip"),    QStringLiteral("Telephone"),
            QStringLiteral("Email"),  QStringLiteral("LevelOfInspection"),
            QStringLiteral("Montha"), QStringLiteral("Daya"),
            QStringLiteral("Yeara"),  QStringLiteral("ID")};
}

// "City, State Zip" as the record holds them; an empty part leaves out its separator, so that a
// record without an address shows nothing rather than a lone comma.
inline QString cityStateZip(const Record& record) {
    const QString city = record.value(QStringLiteral("City")).toString();
    QStringList stateZip{record.value(QStringLiteral("State")).toString(),
                         record.value(QStringLiteral("Zip")).toString()};
    stateZip.removeAll(QString());
    const QString rest = stateZip.join(QLatin1Char(' '));
    if (city.isEmpty() || rest.isEmpty())
        return city + rest;
    return city + QStringLiteral(", ") + rest;
}

// "Date: M/D/YYYY" from the stored month, day and year.
inline QString dateText(const Record& record) {
    return QStringLiteral("Date: %1/%2/%3")
        .arg(record.value(QStringLiteral("Montha")).toString(), record.value(QStringLiteral("Daya")).toString(),
             record.value(QStringLiteral("Yeara")).toString());
}

// A new record of the named fields copied from `record` (absent fields stay absent).
inline Record copyFields(const Record& record, const QStringList& fields) {
    Record copy;
    for (const QString& field : fields)
        if (record.contains(field))
            copy.insert(field, record.value(field));
    return copy;
}
} // namespace InspectionRecord
