#include "core/inspections/InspectionStore.h"

#include "platform/Storage.h"

namespace {
Record keyParams(const FindingKey& key) {
    return {{QStringLiteral("id"), key.inspectionId},
            {QStringLiteral("name"), key.partName},
            {QStringLiteral("detail"), key.partDetail}};
}

Record componentParams(qint64 inspectionId, const QString& partName) {
    return {{QStringLiteral("id"), inspectionId}, {QStringLiteral("name"), partName}};
}

Record idParams(qint64 inspectionId) {
    return {{QStringLiteral("id"), inspectionId}};
}

// A customer column's value as stored: always text, the empty text for an absent field.
QString storedText(const Record& record, const QString& column) {
    const QString text = record.value(column).toString();
    return text.isNull() ? QStringLiteral("") : text;
}

// A finding's photo name, or NULL: the column never holds the empty text.
QVariant imageValue(const QVariant& image) {
    return image.isNull() || image.toString().isEmpty() ? QVariant() : QVariant(image.toString());
}

Record customerParams(const Record& record) {
    Record params;
    for (const QString& column : InspectionStore::customerColumns())
        params.insert(column, storedText(record, column));
    return params;
}
} // namespace

QStringList InspectionStore::customerColumns() {
    return {QStringLiteral("Name"),   QStringLiteral("Address"),
            QStringLiteral("City"),   QStringLiteral("State"),
            QStringLiteral("Zip"),    QStringLiteral("Telephone"),
            QStringLiteral("Email"),  QStringLiteral("LevelOfInspection"),
            QStringLiteral("Montha"), QStringLiteral("Daya"),
            QStringLiteral("Yeara")};
}

bool InspectionStore::ensurePrivateCopy(const Storage& storage) {
    return !storage.copyTemplate(fileName()).isEmpty();
}

InspectionStore::InspectionStore(const Storage& storage)
    : m_db(storage.path(Storage::Root::Private, fileName())) {}

QList<Record> InspectionStore::inspections(bool* ok) {
    return m_db.query(QStringLiteral("SELECT * FROM people ORDER BY ID"), {}, ok);
}

QList<qint64> InspectionStore::inspectionIds(bool* ok) {
    QList<qint64> ids;
    const QList<QVariant> values = m_db.column(QStringLiteral("SELECT ID FROM people ORDER BY ID"), {}, ok);
    ids.reserve(values.size());
    for (const QVariant& id : values)
        ids.append(id.toLongLong());
    return ids;
}

Record InspectionStore::inspection(qint64 inspectionId, bool* ok) {
    const QList<Record> rows =
        m_db.query(QStringLiteral("SELECT * FROM people WHERE ID = @id"), idParams(inspectionId), ok);
    return rows.isEmpty() ? Record() : rows.first();
}

QList<Record> InspectionStore::componentRows(qint64 inspectionId, bool* ok) {
    return m_db.query(QStringLiteral("SELECT * FROM insParts WHERE InspectionID = @id "
                                     "GROUP BY PartName ORDER BY PartName"),
                      idParams(inspectionId), ok);
}

QList<Record> InspectionStore::findings(qint64 inspectionId, bool* ok) {
    return m_db.query(QStringLiteral("SELECT * FROM insParts WHERE InspectionID = @id ORDER BY ID"),
                      idParams(inspectionId), ok);
}

QVariant InspectionStore::insertInspection(const Record& record) {
    const bool done = m_db.exec(QStringLiteral("INSERT INTO people (Name, Address, City, State, Zip, Telephone, "
                                               "Email, LevelOfInspection, Montha, Daya, Yeara) VALUES (@Name, "
                                               "@Address, @City, @State, @Zip, @Telephone, @Email, "
                                               "@LevelOfInspection, @Montha, @Daya, @Yeara)"),
                                customerParams(record));
    return done ? m_db.lastInsertId() : QVariant();
}

bool InspectionStore::updateInspection(const Record& record) {
    Record params = customerParams(record);
    params.insert(QStringLiteral("ID"), record.value(QStringLiteral("ID")).toLongLong());
    return m_db.exec(QStringLiteral("UPDATE people SET Name = @Name, Address = @Address, City = @City, "
                                    "State = @State, Zip = @Zip, Telephone = @Telephone, Email = @Email, "
                                    "LevelOfInspection = @LevelOfInspection, Montha = @Montha, Daya = @Daya, "
                                    "Yeara = @Yeara WHERE ID = @ID"),
                     params);
}

QList<Record> InspectionStore::components(qint64 inspectionId, bool* ok) {
    return m_db.query(QStringLiteral("SELECT InspectionID, PartName, PartType FROM insParts "
                                     "WHERE InspectionID = @id GROUP BY PartName ORDER BY PartName"),
                      idParams(inspectionId), ok);
}

QList<Record> InspectionStore::componentFindings(qint64 inspectionId, const QString& partName, bool* ok) {
    return m_db.query(QStringLiteral("SELECT * FROM insParts WHERE InspectionID = @id AND PartName = @name "
                                     "ORDER BY ID"),
                      componentParams(inspectionId, partName), ok);
}

QList<QVariant> InspectionStore::itemResults(qint64 inspectionId, const QString& partName,
                                             const QStringList& partDetails, bool* ok) {
    QList<QVariant> results;
    Database::Prepared lookup = m_db.prepare(QStringLiteral(
        "SELECT Result FROM insParts WHERE InspectionID = @id AND PartName = @name AND PartDetail = @detail "
        "ORDER BY ID LIMIT 1"));
    bool allDone = lookup.isValid();
    for (const QString& detail : partDetails) {
        bool done = false;
        const QList<Record> rows =
            allDone ? lookup.query(keyParams({inspectionId, partName, detail}), &done) : QList<Record>();
        allDone = allDone && done;
        results.append(rows.isEmpty() ? QVariant() : rows.first().value(QStringLiteral("Result")));
    }
    if (ok)
        *ok = allDone;
    return results;
}

Record InspectionStore::finding(const FindingKey& key, bool* ok) {
    const QList<Record> rows = m_db.query(
        QStringLiteral("SELECT ID, InspectionID, PartDetail, UserNote, Result, image, PartName, PartType "
                       "FROM insParts WHERE InspectionID = @id AND PartName = @name AND PartDetail = @detail "
                       "ORDER BY ID LIMIT 1"),
        keyParams(key), ok);
    return rows.isEmpty() ? Record() : rows.first();
}

bool InspectionStore::insertFinding(const FindingKey& key, const QString& note, const QString& result,
                                    const QVariant& image, const QString& partType) {
    Record params = keyParams(key);
    params.insert(QStringLiteral("note"), note.isNull() ? QStringLiteral("") : note);
    params.insert(QStringLiteral("result"), result);
    params.insert(QStringLiteral("image"), imageValue(image));
    params.insert(QStringLiteral("type"), partType);
    return m_db.exec(QStringLiteral("INSERT INTO insParts (InspectionID, PartDetail, UserNote, Result, image, "
                                    "PartName, PartType) VALUES (@id, @detail, @note, @result, @image, @name, "
                                    "@type)"),
                     params);
}

bool InspectionStore::updateFinding(const FindingKey& key, const QString& note, const QString& result,
                                    const QVariant& image) {
    Record params = keyParams(key);
    params.insert(QStringLiteral("note"), note.isNull() ? QStringLiteral("") : note);
    params.insert(QStringLiteral("result"), result);
    params.insert(QStringLiteral("image"), imageValue(image));
    return m_db.exec(QStringLiteral("UPDATE insParts SET UserNote = @note, Result = @result, image = @image "
                                    "WHERE InspectionID = @id AND PartName = @name AND PartDetail = @detail"),
                     params);
}

QList<QVariant> InspectionStore::componentImages(qint64 inspectionId, const QString& partName, bool* ok) {
    QList<QVariant> images;
    const QList<Record> rows =
        m_db.query(QStringLiteral("SELECT image FROM insParts WHERE InspectionID = @id AND PartName = @name "
                                  "ORDER BY ID"),
                   componentParams(inspectionId, partName), ok);
    for (const Record& row : rows)
        images.append(row.value(QStringLiteral("image")));
    return images;
}

bool InspectionStore::deleteComponent(qint64 inspectionId, const QString& partName) {
    return m_db.exec(QStringLiteral("DELETE FROM insParts WHERE InspectionID = @id AND PartName = @name"),
                     componentParams(inspectionId, partName));
}

QList<Record> InspectionStore::findingImages(qint64 inspectionId, bool* ok) {
    return m_db.query(QStringLiteral("SELECT ID, image FROM insParts WHERE InspectionID = @id ORDER BY ID"),
                      idParams(inspectionId), ok);
}

bool InspectionStore::deleteFindings(qint64 inspectionId) {
    return m_db.exec(QStringLiteral("DELETE FROM insParts WHERE InspectionID = @id"), idParams(inspectionId));
}

bool InspectionStore::deleteInspection(qint64 inspectionId) {
    return m_db.exec(QStringLiteral("DELETE FROM people WHERE ID = @id"), idParams(inspectionId));
}
