#include "core/jobsheets/JobSheetStore.h"
#include "support/TemporaryRoots.h"

#include <QTest>

using Bindings = QList<JobSheetStore::Binding>;
Q_DECLARE_METATYPE(Bindings)

// The job sheet store over a fresh private copy of the template the build lays out.
class JobSheetStoreTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void theTemplateIsCopiedOnlyWhenMissing();
    void headerReadsBackAsTyped();
    void sheetsOfTheSameCustomerAreApart();
    void aMissingIdReadsAsAnEmptyRecord();
    void sectionWritesOnlyItsColumns();
    void sectionRefusesWhatIsNoSectionColumn_data();
    void sectionRefusesWhatIsNoSectionColumn();

private:
    JobSheetStore& store() { return *m_store; }

    std::unique_ptr<TemporaryRoots> m_roots;
    std::unique_ptr<JobSheetStore> m_store;
};

void JobSheetStoreTest::init() {
    m_roots = std::make_unique<TemporaryRoots>();
    m_store = std::make_unique<JobSheetStore>(JobSheetStore::openCopyingTemplate(m_roots->storage()));
    QVERIFY(m_store->isOpen());
}

void JobSheetStoreTest::cleanup() {
    m_store.reset();
    m_roots.reset();
}

void JobSheetStoreTest::theTemplateIsCopiedOnlyWhenMissing() {
    QVERIFY(store().list().isEmpty());
    QVERIFY(store().insertHeader("Ann Flint", "1 Elm St", "555-0101").isValid());
    m_store.reset();
    JobSheetStore again = JobSheetStore::openCopyingTemplate(m_roots->storage());
    QCOMPARE(again.list().size(), 1);
}

void JobSheetStoreTest::headerReadsBackAsTyped() {
    const QVariant id = store().insertHeader("O'Brien; DROP TABLE main", "1 Elm St\nSpringfield", "");
    QVERIFY(id.isValid());
    const Record row = store().readOne(id);
    QCOMPARE(row.value("cName").toString(), QStringLiteral("O'Brien; DROP TABLE main"));
    QCOMPARE(row.value("Address").toString(), QStringLiteral("1 Elm St\nSpringfield"));
    QVERIFY(!row.value("phone").isNull());
    QCOMPARE(row.value("phone").toString(), QString());
    QVERIFY(row.value("addNotes").isNull());

    QVERIFY(store().updateHeader(id, "Ann Flint", "2 Oak Ave", "555-0102"));
    QCOMPARE(store().readOne(id).value("cName").toString(), QStringLiteral("Ann Flint"));
    QCOMPARE(store().readOne(id).value("phone").toString(), QStringLiteral("555-0102"));
}

void JobSheetStoreTest::sheetsOfTheSameCustomerAreApart() {
    const QVariant first = store().insertHeader("Ann Flint", "1 Elm St", "555-0101");
    const QVariant second = store().insertHeader("Ann Flint", "1 Elm St", "555-0101");
    QVERIFY(first != second);
    QVERIFY(store().updateSection(second, {{"addNotes", "notes"}}, {{"notes", "second visit"}}));
    QVERIFY(store().readOne(first).value("addNotes").isNull());
    QVERIFY(store().remove(first));
    const QList<Record> left = store().list();
    QCOMPARE(left.size(), 1);
    QCOMPARE(left.first().value("id"), second);
    QCOMPARE(store().readOne(second).value("addNotes").toString(), QStringLiteral("second visit"));
}

void JobSheetStoreTest::aMissingIdReadsAsAnEmptyRecord() {
    QVERIFY(store().readOne(7).isEmpty());
    QVERIFY(store().remove(7));
}

void JobSheetStoreTest::sectionWritesOnlyItsColumns() {
    const QVariant id = store().insertHeader("Ann Flint", "1 Elm St", "555-0101");
    QVERIFY(store().updateSection(id, {{"f1s", "size"}, {"f1h", "height"}}, {{"size", 3}, {"height", "22 ft"}}));
    const Record row = store().readOne(id);
    QCOMPARE(row.value("f1s").toInt(), 3);
    QCOMPARE(row.value("f1h").toString(), QStringLiteral("22 ft"));
    QVERIFY(row.value("f2s").isNull());
    QCOMPARE(row.value("cName").toString(), QStringLiteral("Ann Flint"));
}

void JobSheetStoreTest::sectionRefusesWhatIsNoSectionColumn_data() {
    QTest::addColumn<Bindings>("bindings");
    QTest::newRow("header column") << Bindings{{"cName", "name"}};
    QTest::newRow("key") << Bindings{{"id", "name"}};
    QTest::newRow("unknown column") << Bindings{{"f1s = 0, cName", "name"}};
    QTest::newRow("parameter named id") << Bindings{{"fnotes", "id"}};
    QTest::newRow("parameter with SQL") << Bindings{{"fnotes", "name, cName = 'x'"}};
    QTest::newRow("no binding") << Bindings{};
}

void JobSheetStoreTest::sectionRefusesWhatIsNoSectionColumn() {
    QFETCH(Bindings, bindings);
    const QVariant id = store().insertHeader("Ann Flint", "1 Elm St", "555-0101");
    const Record before = store().readOne(id);
    QVERIFY(!store().updateSection(id, bindings, {{"name", "Changed"}, {"id", 99}}));
    QCOMPARE(store().readOne(id), before);
}

QTEST_GUILESS_MAIN(JobSheetStoreTest)
#include "tst_job_sheet_store.moc"
