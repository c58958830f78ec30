#include "core/account/InspectionPacker.h"
#include "platform/Database.h"
#include "platform/Storage.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

// The upload database and photo copies made for one inspection.
class InspectionPackerTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void customerName_data();
    void customerName();
    void schemaIsTheReceiversTextWordForWord();
    void packsRecordFindingsAndPhotos();
    void repackingStartsFromEmptyTables();
    void removePackedDeletesOnlyTheListedFiles();
    void unwritableFolderListsNothing();

private:
    Record finding(const QString& detail, const QVariant& image) const {
        return {{"ID", 90},
                {"InspectionID", 7},
                {"PartDetail", detail},
                {"Result", "N/A"},
                {"UserNote", "note & more"},
                {"image", image},
                {"PartName", "Flue"},
                {"PartType", "Masonry Chimney"}};
    }
    void writeShared(const QString& rel, const QByteArray& bytes) {
        QVERIFY(m_storage->write(Storage::Root::Shared, rel, bytes));
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Storage> m_storage;
    const Record m_inspection{{"ID", 7},
                              {"Name", "Mary Ann Smith"},
                              {"Address", "1 Elm"},
                              {"City", "Salem"},
                              {"State", "OR"},
                              {"Zip", "97301"},
                              {"Telephone", "555"},
                              {"Email", QVariant()},
                              {"LevelOfInspection", "Level 2"},
                              {"Montha", "1"},
                              {"Daya", "15"},
                              {"Yeara", "2027"}};
};

void InspectionPackerTest::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    m_storage =
        std::make_unique<Storage>(m_dir->filePath("install"), m_dir->filePath("private"), m_dir->filePath("shared"));
}

void InspectionPackerTest::customerName_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    QTest::newRow("blanks") << "Mary Ann Smith"
                            << "MaryAnnSmith";
    QTest::newRow("tabs and line breaks") << "Mary\tAnn\r\nSmith\f"
                                          << "MaryAnnSmith";
    QTest::newRow("slash and colon") << "A/B: C\\D"
                                     << "ABCD";
    QTest::newRow("other forbidden") << "a*b?c\"d<e>f|g"
                                     << "abcdefg";
    QTest::newRow("kept punctuation") << "O'Neil & Sons, Inc."
                                      << "O'Neil&Sons,Inc.";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("only dropped characters") << " / : \t"
                                             << "";
}

void InspectionPackerTest::customerName() {
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QCOMPARE(InspectionPacker::customerName(name), expected);
}

void InspectionPackerTest::schemaIsTheReceiversTextWordForWord() {
    InspectionPacker::pack(*m_storage, m_inspection, {}, 5);
    Database db(m_storage->path(Storage::Root::Private, "fileToSend/MaryAnnSmith.db"));
    const auto rows = db.query("SELECT name, sql FROM sqlite_master WHERE type = 'table' ORDER BY name");
    QMap<QString, QString> schema;
    for (const Record& row : rows)
        schema.insert(row.value("name").toString(), row.value("sql").toString());
    QCOMPARE(schema.keys(), (QStringList{"insParts", "people", "sqlite_sequence"}));
    QCOMPARE(schema.value("people"),
             QString("CREATE TABLE people (    pid INTEGER,     Name TEXT,     Address TEXT,     City TEXT,     State "
                     "TEXT,     Zip TEXT,     Telephone TEXT,     Email TEXT,     LevelOfInspection VARCHAR(254),     "
                     "Montha VARCHAR(50),    Daya VARCHAR(50),    Yeara VARCHAR(50))"));
    QCOMPARE(schema.value("insParts"),
             QString("CREATE TABLE insParts (    ID INTEGER PRIMARY KEY AUTOINCREMENT,     InspectionID INTEGER,     "
                     "PartDetail VARCHAR(254),     Result VARCHAR(254),     UserNote TEXT,     image TEXT,     "
                     "PartName VARCHAR(254),     PartType VARCHAR(254))"));
}

void InspectionPackerTest::packsRecordFindingsAndPhotos() {
    writeShared("Inspections/7/12crown.jpg", "crown photo");
    writeShared("Inspections/7/400cap.jpg", "cap photo");
    writeShared("secret.txt", "not a photo");
    const QList<Record> findings{
        finding("Crown", "12crown.jpg"), finding("Flashing", QVariant()),
        finding("Cap", "400cap.jpg"),    finding("Liner", ""),
        finding("Damper", "3gone.jpg"),  finding("Outside", "../../secret.txt"),
    };
    const auto packed = InspectionPacker::pack(*m_storage, m_inspection, findings, 42);

    QCOMPARE(packed.fileArray, (QStringList{"MaryAnnSmith.db", "4212crown.jpg", "42400cap.jpg"}));
    QCOMPARE(packed.status, (QStringList{"Created Export File...", "Extracting Data....", "Adding Image: 12crown.jpg",
                                         "Adding Image: 400cap.jpg", "Ready To Send"}));
    for (const QString& name : packed.fileArray)
        QVERIFY2(m_storage->exists(Storage::Root::Private, "fileToSend/" + name), qPrintable(name));
    QCOMPARE(m_storage->read(Storage::Root::Private, "fileToSend/4212crown.jpg"), QByteArray("crown photo"));
    QCOMPARE(QDir(m_storage->path(Storage::Root::Private, "fileToSend")).entryList(QDir::Files).size(), 3);

    Database db(m_storage->path(Storage::Root::Private, "fileToSend/MaryAnnSmith.db"));
    const auto people = db.query("SELECT * FROM people");
    QCOMPARE(people.size(), 1);
    QCOMPARE(people[0].value("pid").toInt(), 7);
    QCOMPARE(people[0].value("Name").toString(), QString("Mary Ann Smith"));
    QVERIFY(people[0].value("Email").isNull());
    QCOMPARE(people[0].value("Yeara").toString(), QString("2027"));
    const auto parts = db.query("SELECT * FROM insParts ORDER BY ID");
    QCOMPARE(parts.size(), findings.size());
    const QList<QVariant> images{"4212crown.jpg", QVariant(), "42400cap.jpg", QVariant(), QVariant(), QVariant()};
    for (int i = 0; i < parts.size(); ++i) {
        QCOMPARE(parts[i].value("ID").toInt(), i + 1);
        QCOMPARE(parts[i].value("InspectionID").toInt(), 7);
        QCOMPARE(parts[i].value("PartDetail"), findings[i].value("PartDetail"));
        QCOMPARE(parts[i].value("UserNote").toString(), QString("note & more"));
        QCOMPARE(parts[i].value("PartType").toString(), QString("Masonry Chimney"));
        QCOMPARE(parts[i].value("image").isNull(), images[i].isNull());
        QCOMPARE(parts[i].value("image").toString(), images[i].toString());
    }
}

void InspectionPackerTest::repackingStartsFromEmptyTables() {
    writeShared("Inspections/7/1a.jpg", "new photo");
    QVERIFY(m_storage->write(Storage::Root::Private, "fileToSend/91a.jpg", "stale copy"));
    InspectionPacker::pack(*m_storage, m_inspection, {finding("A", QVariant()), finding("B", QVariant())}, 9);
    Record other = m_inspection;
    other["ID"] = 8;
    other["Name"] = "MaryAnn  Smith";
    writeShared("Inspections/8/1a.jpg", "new photo");
    auto f = finding("C", "1a.jpg");
    f["InspectionID"] = 8;
    const auto packed = InspectionPacker::pack(*m_storage, other, {f}, 9);
    QCOMPARE(packed.fileArray, (QStringList{"MaryAnnSmith.db", "91a.jpg"}));
    QCOMPARE(m_storage->read(Storage::Root::Private, "fileToSend/91a.jpg"), QByteArray("new photo"));
    Database db(m_storage->path(Storage::Root::Private, "fileToSend/MaryAnnSmith.db"));
    QCOMPARE(db.query("SELECT pid FROM people").size(), 1);
    QCOMPARE(db.query("SELECT pid FROM people").value(0).value("pid").toInt(), 8);
    const auto parts = db.query("SELECT ID, PartDetail FROM insParts");
    QCOMPARE(parts.size(), 1);
    QCOMPARE(parts[0].value("PartDetail").toString(), QString("C"));
}

void InspectionPackerTest::removePackedDeletesOnlyTheListedFiles() {
    writeShared("Inspections/7/1a.jpg", "photo");
    QVERIFY(m_storage->write(Storage::Root::Private, "fileToSend/500old.jpg", "earlier visit"));
    const auto packed = InspectionPacker::pack(*m_storage, m_inspection, {finding("A", "1a.jpg")}, 3);
    InspectionPacker::removePacked(*m_storage, packed.fileArray);
    QCOMPARE(QDir(m_storage->path(Storage::Root::Private, "fileToSend")).entryList(QDir::Files),
             QStringList{"500old.jpg"});
}

void InspectionPackerTest::unwritableFolderListsNothing() {
    // A plain file where the upload folder belongs keeps the database from being made.
    QVERIFY(m_storage->write(Storage::Root::Private, "fileToSend", "not a folder"));
    writeShared("Inspections/7/1a.jpg", "photo");
    const auto packed = InspectionPacker::pack(*m_storage, m_inspection, {finding("A", "1a.jpg")}, 3);
    QVERIFY(packed.fileArray.isEmpty());
    QCOMPARE(packed.status, QStringList{"The export file could not be created."});
}

QTEST_MAIN(InspectionPackerTest)
#include "tst_inspection_packer.moc"
