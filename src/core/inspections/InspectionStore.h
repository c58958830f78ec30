#pragma once

#include "platform/Database.h"
#include "platform/Record.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

class Storage;

// Identifies one finding: the inspection, the component name and the checklist item's stored
// text. Every comparison is exact and case-sensitive on the whole text.
struct FindingKey {
    qint64 inspectionId = 0;
    QString partName;
    QString partDetail;
};

// Every statement run on inspectionsDB.db, the inspection database in private storage.
//
// Table `people` holds one customer record per inspection (ID, Name, Address, City, State, Zip,
// Telephone, Email, LevelOfInspection, Montha, Daya, Yeara); table `insParts` one row per
// finding (ID, InspectionID, PartDetail, Result, UserNote, image, PartName, PartType). A
// component is the set of findings of one inspection that share one PartName.
//
// Rules every method keeps:
// - every value is a bound parameter; keys compare with `=` under SQLite's binary collation,
//   so names are exact and case-sensitive ("Flue" and "flue" are two components, and `%` or `_`
//   are ordinary characters);
// - ungrouped rows come in ascending ID; grouped rows (one per component) come in ascending
//   PartName by character code, each carrying the columns of one of the component's findings;
// - NULL comes back as a null QVariant and the empty text as an empty QString;
// - a failure gives an empty result (and false in *ok), never a partial one.
//
// Each screen opens its own store when it needs one; the store never creates the file: only
// ensurePrivateCopy() (run by the inspection list) copies the template that comes with the app.
class InspectionStore {
public:
    static QString fileName() { return QStringLiteral("inspectionsDB.db"); }
    // The eleven columns of `people` that the customer record editor writes, in table order.
    static QStringList customerColumns();

    // Copies the template into private storage when the private copy is missing.
    [[nodiscard]] static bool ensurePrivateCopy(const Storage& storage);

    explicit InspectionStore(const Storage& storage);
    bool isOpen() const { return m_db.isOpen(); }

    // --- Inspection list and its cards ---
    // Every customer record, all columns, ascending ID.
    QList<Record> inspections(bool* ok = nullptr);
    // The ID of every customer record, ascending: what a list needs before it shows any card.
    QList<qint64> inspectionIds(bool* ok = nullptr);
    // The customer record with this ID, all columns, or an empty record.
    Record inspection(qint64 inspectionId, bool* ok = nullptr);
    // One row of all columns per component of the inspection (also the report screen's list).
    QList<Record> componentRows(qint64 inspectionId, bool* ok = nullptr);
    // Every finding of the inspection, all columns, ascending ID (also the inspection upload).
    QList<Record> findings(qint64 inspectionId, bool* ok = nullptr);

    // --- Customer record editor ---
    // Inserts a record from the eleven customer columns of `record` (absent fields are stored as
    // empty texts). Returns the ID the database gave it, or an invalid QVariant on failure.
    [[nodiscard]] QVariant insertInspection(const Record& record);
    // Updates the eleven customer columns of the record whose ID is record["ID"].
    [[nodiscard]] bool updateInspection(const Record& record);

    // --- Inspection detail, on-screen report, PDF report ---
    // InspectionID, PartName and PartType of each component of the inspection.
    QList<Record> components(qint64 inspectionId, bool* ok = nullptr);
    // Every finding of one component, all columns, ascending ID.
    QList<Record> componentFindings(qint64 inspectionId, const QString& partName, bool* ok = nullptr);

    // --- Checklist screens ---
    // The stored Result of each item's finding, in the order of `partDetails`; a null QVariant
    // where the item has no finding. One statement is prepared and run once per item.
    QList<QVariant> itemResults(qint64 inspectionId, const QString& partName, const QStringList& partDetails,
                                bool* ok = nullptr);

    // --- Finding editor ---
    // The first row with the key (ID, InspectionID, PartDetail, UserNote, Result, image,
    // PartName, PartType), or an empty record when there is none.
    Record finding(const FindingKey& key, bool* ok = nullptr);
    // Inserts a finding; `image` null stores NULL.
    [[nodiscard]] bool insertFinding(const FindingKey& key, const QString& note, const QString& result,
                                     const QVariant& image, const QString& partType);
    // Sets UserNote, Result and image of the rows with the key.
    [[nodiscard]] bool updateFinding(const FindingKey& key, const QString& note, const QString& result,
                                     const QVariant& image);

    // --- Component deletion ---
    // The image column of every finding of the component (null where it has no photo).
    QList<QVariant> componentImages(qint64 inspectionId, const QString& partName, bool* ok = nullptr);
    [[nodiscard]] bool deleteComponent(qint64 inspectionId, const QString& partName);

    // --- Inspection deletion ---
    // ID and image of every finding of the inspection.
    QList<Record> findingImages(qint64 inspectionId, bool* ok = nullptr);
    [[nodiscard]] bool deleteFindings(qint64 inspectionId);
    // Deletes the customer record; run after deleteFindings().
    [[nodiscard]] bool deleteInspection(qint64 inspectionId);

private:
    Database m_db;
};
