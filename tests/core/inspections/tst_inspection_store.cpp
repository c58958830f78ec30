#include "core/inspections/InspectionStore.h"
#include "platform/Storage.h"

#include <QTemporaryDir>
#include <QTest>

// The store over a fresh private copy of the template that the build lays out.
class InspectionStoreTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void onlyTheListCopiesTheTemplate();
    void aRecordWithEveryFieldEmptyIsStoredAsEmptyTexts();
    void updateChangesOnlyTheRecordWithTheId();
    void componentsGroupByExactName();
    void componentDeletionMatchesTheWholeNameExactly_data();
    void componentDeletionMatchesTheWholeNameExactly();
    void findingKeyIsExact_data();
    void findingKeyIsExact();
    void nullStaysNullAndEmptyStaysEmpty();
    void findingsComeInAscendingId();
    void itemResultsFollowTheItemOrder();
    void inspectionDeletionLeavesOtherInspections();

private:
    qint64 addRecord(const QString& name);
    void addFinding(qint64 id, const QString& partName, const QString& detail,
                    const QString& result = QStringLiteral("N/A"), const QVariant& image = {});

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Storage> m_storage;
    std::unique_ptr<InspectionStore> m_store;
};

void InspectionStoreTest::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    m_storage = std::make_unique<Storage>(qEnvironmentVariable("FLUMORA_TEST_INSTALL_ROOT"), m_dir->filePath("private"),
                                          m_dir->filePath("shared"));
    QVERIFY(InspectionStore::ensurePrivateCopy(*m_storage));
    m_store = std::make_unique<InspectionStore>(*m_storage);
    QVERIFY(m_store->isOpen());
}

void InspectionStoreTest::cleanup() {
    m_store.reset();
    m_storage.reset();
    m_dir.reset();
}

qint64 InspectionStoreTest::addRecord(const QString& name) {
    const QVariant id = m_store->insertInspection({{QStringLiteral("Name"), name}});
    return id.toLongLong();
}

void InspectionStoreTest::addFinding(qint64 id, const QString& partName, const QString& detail, const QString& result,
                                     const QVariant& image) {
    QVERIFY(m_store->insertFinding({id, partName, detail}, QString(), result, image, QStringLiteral("Connectors")));
}

void InspectionStoreTest::onlyTheListCopiesTheTemplate() {
    QTemporaryDir dir;
    const Storage storage(qEnvironmentVariable("FLUMORA_TEST_INSTALL_ROOT"), dir.filePath("private"),
                          dir.filePath("shared"));
    InspectionStore before(storage);
    QVERIFY(!before.isOpen());
    QVERIFY(!QFileInfo::exists(dir.filePath("private/inspectionsDB.db")));
    QVERIFY(InspectionStore::ensurePrivateCopy(storage));
    InspectionStore after(storage);
    bool ok = false;
    QVERIFY(after.inspections(&ok).isEmpty());
    QVERIFY(ok);
}

void InspectionStoreTest::aRecordWithEveryFieldEmptyIsStoredAsEmptyTexts() {
    const QVariant id = m_store->insertInspection({});
    QVERIFY(id.isValid());
    const QList<Record> rows = m_store->inspections();
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows[0].value("ID").toLongLong(), id.toLongLong());
    for (const QString& column : InspectionStore::customerColumns()) {
        QVERIFY2(!rows[0].value(column).isNull(), qPrintable(column));
        QCOMPARE(rows[0].value(column).toString(), QString());
    }
}

void InspectionStoreTest::updateChangesOnlyTheRecordWithTheId() {
    const qint64 first = addRecord("Ann");
    const qint64 second = addRecord("Bob");
    Record edited = m_store->inspections().at(0);
    edited.insert("Name", "Ann Lee");
    edited.insert("Montha", "12");
    QVERIFY(m_store->updateInspection(edited));
    const QList<Record> rows = m_store->inspections();
    QCOMPARE(rows[0].value("ID").toLongLong(), first);
    QCOMPARE(rows[0].value("Name").toString(), QStringLiteral("Ann Lee"));
    QCOMPARE(rows[0].value("Montha").toString(), QStringLiteral("12"));
    QCOMPARE(rows[1].value("ID").toLongLong(), second);
    QCOMPARE(rows[1].value("Name").toString(), QStringLiteral("Bob"));
}

void InspectionStoreTest::componentsGroupByExactName() {
    const qint64 id = addRecord("Ann");
    addFinding(id, "flue", "Other");
    addFinding(id, "Flue", "Other");
    addFinding(id, "Flue", "Obstructions");
    const QList<Record> components = m_store->components(id);
    QCOMPARE(components.size(), 2);
    QCOMPARE(components[0].value("PartName").toString(), QStringLiteral("Flue"));
    QCOMPARE(components[1].value("PartName").toString(), QStringLiteral("flue"));
    QCOMPARE(components[0].value("PartType").toString(), QStringLiteral("Connectors"));
    QCOMPARE(m_store->componentRows(id).size(), 2);
    QCOMPARE(m_store->componentFindings(id, "Flue").size(), 2);
    QCOMPARE(m_store->componentFindings(id, "flue").size(), 1);
}

void InspectionStoreTest::componentDeletionMatchesTheWholeNameExactly_data() {
    QTest::addColumn<QString>("other");
    QTest::newRow("digit for underscore") << "Flue21";
    QTest::newRow("letter for underscore") << "FlueA1";
    QTest::newRow("capitals") << "FLUE_1";
    QTest::newRow("trailing blank") << "Flue_1 ";
    QTest::newRow("percent") << "Flue%";
}

void InspectionStoreTest::componentDeletionMatchesTheWholeNameExactly() {
    QFETCH(QString, other);
    const qint64 id = addRecord("Ann");
    addFinding(id, "Flue_1", "Other", "N/A", "1a.jpg");
    addFinding(id, other, "Other", "N/A", "2b.jpg");
    QCOMPARE(m_store->componentImages(id, "Flue_1"), QList<QVariant>{QStringLiteral("1a.jpg")});
    QVERIFY(m_store->deleteComponent(id, "Flue_1"));
    const QList<Record> left = m_store->findings(id);
    QCOMPARE(left.size(), 1);
    QCOMPARE(left[0].value("PartName").toString(), other);
}

void InspectionStoreTest::findingKeyIsExact_data() {
    QTest::addColumn<QString>("partName");
    QTest::addColumn<QString>("detail");
    QTest::addColumn<bool>("found");
    QTest::newRow("same key") << "Flue"
                              << "Gaps Between Tiles" << true;
    QTest::newRow("name in capitals") << "FLUE"
                                      << "Gaps Between Tiles" << false;
    QTest::newRow("name with trailing blank") << "Flue "
                                              << "Gaps Between Tiles" << false;
    QTest::newRow("label instead of stored text") << "Flue"
                                                  << "Gaps between Tiles" << false;
    QTest::newRow("pattern name") << "F%"
                                  << "Gaps Between Tiles" << false;
    QTest::newRow("pattern detail") << "Flue"
                                    << "Gaps_Between_Tiles" << false;
}

void InspectionStoreTest::findingKeyIsExact() {
    QFETCH(QString, partName);
    QFETCH(QString, detail);
    QFETCH(bool, found);
    const qint64 id = addRecord("Ann");
    addFinding(id, "Flue", "Gaps Between Tiles", "Unable To Determine");
    const Record row = m_store->finding({id, partName, detail});
    QCOMPARE(!row.isEmpty(), found);
    QVERIFY(m_store->updateFinding({id, partName, detail}, "note", "Inspected: No Apparent Problem", {}));
    const QString stored = m_store->finding({id, "Flue", "Gaps Between Tiles"}).value("Result").toString();
    QCOMPARE(stored, found ? QStringLiteral("Inspected: No Apparent Problem") : QStringLiteral("Unable To Determine"));
}

void InspectionStoreTest::nullStaysNullAndEmptyStaysEmpty() {
    const qint64 id = addRecord("Ann");
    QVERIFY(m_store->insertFinding({id, "Flue", "Other"}, QString(), "N/A", QVariant(), "Connectors"));
    QVERIFY(m_store->insertFinding({id, "Flue", "Damper"}, "", "N/A", QStringLiteral(""), "Connectors"));
    const Record first = m_store->finding({id, "Flue", "Other"});
    QVERIFY(first.value("image").isNull());
    QVERIFY(!first.value("UserNote").isNull());
    QCOMPARE(first.value("UserNote").toString(), QString());
    QVERIFY(m_store->finding({id, "Flue", "Damper"}).value("image").isNull());
    QVERIFY(m_store->updateFinding({id, "Flue", "Other"}, "", "N/A", QStringLiteral("5x.jpg")));
    QCOMPARE(m_store->finding({id, "Flue", "Other"}).value("image").toString(), QStringLiteral("5x.jpg"));
    QVERIFY(m_store->updateFinding({id, "Flue", "Other"}, "", "N/A", QVariant()));
    QVERIFY(m_store->finding({id, "Flue", "Other"}).value("image").isNull());
}

void InspectionStoreTest::findingsComeInAscendingId() {
    const qint64 id = addRecord("Ann");
    addFinding(id, "Zeta", "Other", "N/A", "1.jpg");
    addFinding(id, "Alpha", "Other", "N/A", "2.jpg");
    addFinding(id, "Zeta", "Damper", "N/A", "3.jpg");
    QStringList images;
    for (const Record& row : m_store->findings(id))
        images << row.value("image").toString();
    QCOMPARE(images, (QStringList{"1.jpg", "2.jpg", "3.jpg"}));
    QStringList component;
    for (const Record& row : m_store->componentFindings(id, "Zeta"))
        component << row.value("image").toString();
    QCOMPARE(component, (QStringList{"1.jpg", "3.jpg"}));
}

void InspectionStoreTest::itemResultsFollowTheItemOrder() {
    const qint64 id = addRecord("Ann");
    addFinding(id, "Flue", "Damper", "Problem Apparent / Not Satisfactory");
    addFinding(id, "Flue", "Other", "N/A");
    addFinding(id, "flue", "Obstructions", "Unable To Determine");
    bool ok = false;
    const QList<QVariant> results = m_store->itemResults(id, "Flue", {"Other", "Obstructions", "Damper"}, &ok);
    QVERIFY(ok);
    QCOMPARE(results.size(), 3);
    QCOMPARE(results[0].toString(), QStringLiteral("N/A"));
    QVERIFY(results[1].isNull());
    QCOMPARE(results[2].toString(), QStringLiteral("Problem Apparent / Not Satisfactory"));
}

void InspectionStoreTest::inspectionDeletionLeavesOtherInspections() {
    const qint64 first = addRecord("Ann");
    const qint64 second = addRecord("Bob");
    addFinding(first, "Flue", "Other", "N/A", "1.jpg");
    addFinding(second, "Flue", "Other", "N/A", "2.jpg");
    QCOMPARE(m_store->findingImages(first).size(), 1);
    QVERIFY(m_store->deleteFindings(first));
    QVERIFY(m_store->deleteInspection(first));
    const QList<Record> records = m_store->inspections();
    QCOMPARE(records.size(), 1);
    QCOMPARE(records[0].value("ID").toLongLong(), second);
    QCOMPARE(m_store->findings(second).size(), 1);
    QVERIFY(m_store->findings(first).isEmpty());
    // Keys of deleted records are never given again, so a new inspection gets a fresh photo folder.
    QVERIFY(addRecord("Cy") > second);
}

QTEST_GUILESS_MAIN(InspectionStoreTest)
#include "tst_inspection_store.moc"
