#include "core/account/InspectionPacker.h"

#include "core/inspections/PhotoStore.h"
#include "platform/Database.h"
#include "platform/Logging.h"
#include "platform/Storage.h"

#include <QFileInfo>

namespace {
QString inFolder(const QString& name) {
    return QString::fromLatin1(InspectionPacker::folder) + QLatin1Char('/') + name;
}

QString photoOf(const Storage& storage, const Record& finding, qint64 inspectionId) {
    const QString image = finding.value(QStringLiteral("image")).toString();
    if (!PhotoStore::isPlainName(image))
        return {};
    const QString photo = QStringLiteral("Inspections/%1/%2").arg(inspectionId).arg(image);
    return QFileInfo(storage.path(Storage::Root::Shared, photo)).isFile() ? photo : QString();
}

// A copy left from an earlier visit that drew the same prefix is replaced by this visit's photo;
// one that cannot be removed makes the copy fail.
bool copyPhoto(const Storage& storage, const QString& photo, const QString& copyName) {
    const QString target = inFolder(copyName);
    if (storage.exists(Storage::Root::Private, target) && !storage.remove(Storage::Root::Private, target))
        return false;
    return storage.copy(Storage::Root::Shared, photo, Storage::Root::Private, target, false);
}

// An empty file is an empty SQLite database; the store layer opens only files that exist.
bool makeEmptyDatabase(const Storage& storage, const QString& relative) {
    return storage.makeDirectory(Storage::Root::Private, QString::fromLatin1(InspectionPacker::folder)) &&
           (storage.exists(Storage::Root::Private, relative) || storage.write(Storage::Root::Private, relative, {}));
}
} // namespace

const QStringList& InspectionPacker::schemaStatements() {
    static const QStringList statements{
        QStringLiteral("DROP TABLE IF EXISTS people"),
        QStringLiteral("DROP TABLE IF EXISTS insParts"),
        QStringLiteral("CREATE TABLE people (    pid INTEGER,     Name TEXT,     Address TEXT,     City TEXT,     "
                       "State TEXT,     Zip TEXT,     Telephone TEXT,     Email TEXT,     LevelOfInspection "
                       "VARCHAR(254),     Montha VARCHAR(50),    Daya VARCHAR(50),    Yeara VARCHAR(50))"),
        QStringLiteral("CREATE TABLE insParts (    ID INTEGER PRIMARY KEY AUTOINCREMENT,     InspectionID INTEGER,     "
                       "PartDetail VARCHAR(254),     Result VARCHAR(254),     UserNote TEXT,     image TEXT,     "
                       "PartName VARCHAR(254),     PartType VARCHAR(254))"),
    };
    return statements;
}

QString InspectionPacker::customerName(const QString& name) {
    QString compact;
    for (const QChar c : name)
        if (!c.isSpace())
            compact += c;
    return Storage::sanitizeFileName(compact);
}

InspectionPacker::Packed InspectionPacker::pack(const Storage& storage, const Record& inspection,
                                                const QList<Record>& findings, int rand) {
    Packed packed;
    const QString dbName = customerName(inspection.value(QStringLiteral("Name")).toString()) + QStringLiteral(".db");
    // A folder or file that cannot be made leaves the database closed, which fails its creation.
    const bool made = makeEmptyDatabase(storage, inFolder(dbName));
    Database db(storage.path(Storage::Root::Private, inFolder(dbName)));
    // The file is made again on every visit, so it is written without a journal on disk or a sync,
    // and in one transaction.
    bool created = made && db.exec(QStringLiteral("PRAGMA journal_mode = MEMORY")) &&
                   db.exec(QStringLiteral("PRAGMA synchronous = OFF")) && db.transaction();
    for (const QString& statement : schemaStatements())
        created = created && db.exec(statement);
    if (!created) {
        db.rollback();
        packed.status << QStringLiteral("The export file could not be created.");
        return packed;
    }
    packed.status << QStringLiteral("Created Export File...") << QStringLiteral("Extracting Data....");
    packed.fileArray << dbName;

    Record person{{QStringLiteral("pid"), inspection.value(QStringLiteral("ID"))}};
    for (const char* column : {"Name", "Address", "City", "State", "Zip", "Telephone", "Email", "LevelOfInspection",
                               "Montha", "Daya", "Yeara"})
        person.insert(QString::fromLatin1(column), inspection.value(QString::fromLatin1(column)));
    const bool personStored =
        db.exec(QStringLiteral("INSERT INTO people (pid, Name, Address, City, State, Zip, Telephone, Email, "
                               "LevelOfInspection, Montha, Daya, Yeara) VALUES (@pid, @Name, @Address, @City, @State, "
                               "@Zip, @Telephone, @Email, @LevelOfInspection, @Montha, @Daya, @Yeara)"),
                person);
    // A database without its customer would arrive useless: nothing is sent.
    if (!personStored) {
        removePacked(storage, packed.fileArray);
        return {{}, {QStringLiteral("The export file could not be written.")}};
    }

    const qint64 inspectionId = inspection.value(QStringLiteral("ID")).toLongLong();
    Database::Prepared insertFinding = db.prepare(QStringLiteral(
        "INSERT INTO insParts (InspectionID, PartDetail, Result, UserNote, image, PartName, PartType) VALUES "
        "(@InspectionID, @PartDetail, @Result, @UserNote, @image, @PartName, @PartType)"));
    for (const Record& finding : findings) {
        const QString photo = photoOf(storage, finding, inspectionId);
        const QString image = finding.value(QStringLiteral("image")).toString();
        const QString copyName = QString::number(rand) + image;
        const bool withPhoto = !photo.isEmpty() && copyPhoto(storage, photo, copyName);
        Record row;
        for (const char* column : {"InspectionID", "PartDetail", "Result", "UserNote", "PartName", "PartType"})
            row.insert(QString::fromLatin1(column), finding.value(QString::fromLatin1(column)));
        row.insert(QStringLiteral("image"), withPhoto ? QVariant(copyName) : QVariant());
        if (withPhoto)
            packed.fileArray << copyName;
        bool inserted = false;
        insertFinding.query(row, &inserted);
        // A finding left out would arrive as if it had never been recorded: nothing is sent.
        if (!inserted) {
            db.rollback();
            removePacked(storage, packed.fileArray.mid(1));
            return {{}, {QStringLiteral("The export file could not be written.")}};
        }
        if (withPhoto)
            packed.status << QStringLiteral("Adding Image: ") + image;
    }
    if (!db.commit()) {
        db.rollback();
        removePacked(storage, packed.fileArray.mid(1));
        return {{}, {QStringLiteral("The export file could not be written.")}};
    }
    packed.status << QStringLiteral("Ready To Send");
    return packed;
}

void InspectionPacker::removePacked(const Storage& storage, const QStringList& fileArray) {
    // A copy that cannot be removed only stays behind unused.
    for (const QString& name : fileArray)
        if (!storage.remove(Storage::Root::Private, inFolder(name)))
            qCWarning(lcCore) << "the packed file" << name << "stays behind unused";
}
