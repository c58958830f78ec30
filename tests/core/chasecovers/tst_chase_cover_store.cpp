#include "core/chasecovers/ChaseCoverStore.h"
#include "support/TemporaryRoots.h"

#include <QTest>

namespace {

const Record oneHole{
    {"name", "Smith's flue"}, {"W", "30 1/2"}, {"L", "48"},      {"D1", "8"},         {"a1", "7"}, {"a2", "9"},
    {"skirt", "3"},           {"collar", "2"}, {"xBend", "Yes"}, {"dripLedge", "No"}, {"holes", 1}};

Record twoHole() {
    Record design = oneHole;
    design.insert("name", "Twin");
    design.insert("D2", "6");
    design.insert("b1", "30");
    design.insert("b2", "14");
    design.insert("holes", 2);
    return design;
}

const Record company{
    {"cName", "Flint Sweeps"}, {"name", "Ann Flint"}, {"address", "1 Elm St"}, {"city", "Springfield"},
    {"state", "IL"},           {"zip", "62701"},      {"phone", "555-0101"},   {"email", "ann@flint.example"}};

} // namespace

// The chase-cover store over a fresh private copy of the template the build lays out.
class ChaseCoverStoreTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void theTemplateIsCopiedOnlyWhenMissing();
    void designsReadBackAsTyped();
    void oneHoleStatementsLeaveTheSecondHoleAlone();
    void updateAndRemovalNameOneDesignById();
    void removingAMissingDesignDeletesNothing();
    void companyIsRowOneWithItsOwnColumnNames();

private:
    ChaseCoverStore& store() { return *m_store; }
    Record only();

    std::unique_ptr<TemporaryRoots> m_roots;
    std::unique_ptr<ChaseCoverStore> m_store;
};

void ChaseCoverStoreTest::init() {
    m_roots = std::make_unique<TemporaryRoots>();
    m_store = std::make_unique<ChaseCoverStore>(ChaseCoverStore::openCopyingTemplate(m_roots->storage()));
    QVERIFY(m_store->isOpen());
}

void ChaseCoverStoreTest::cleanup() {
    m_store.reset();
    m_roots.reset();
}

Record ChaseCoverStoreTest::only() {
    const QList<Record> rows = store().covers();
    return rows.size() == 1 ? rows.first() : Record();
}

void ChaseCoverStoreTest::theTemplateIsCopiedOnlyWhenMissing() {
    QVERIFY(store().covers().isEmpty());
    QVERIFY(store().insertOneHole(oneHole));
    m_store.reset();
    ChaseCoverStore again = ChaseCoverStore::openCopyingTemplate(m_roots->storage());
    QCOMPARE(again.covers().size(), 1);
}

void ChaseCoverStoreTest::designsReadBackAsTyped() {
    QVERIFY(store().insertTwoHole(twoHole()));
    const Record row = only();
    QCOMPARE(row.value("ID").toInt(), 1);
    QCOMPARE(row.value("refName").toString(), QStringLiteral("Twin"));
    QCOMPARE(row.value("W").toString(), QStringLiteral("30 1/2"));
    QCOMPARE(row.value("D2").toString(), QStringLiteral("6"));
    QCOMPARE(row.value("b1").toString(), QStringLiteral("30"));
    QCOMPARE(row.value("b2").toString(), QStringLiteral("14"));
    QCOMPARE(row.value("xBend").toString(), QStringLiteral("Yes"));
    QCOMPARE(row.value("dripLedge").toString(), QStringLiteral("No"));
    QCOMPARE(row.value("holes").toInt(), 2);
}

void ChaseCoverStoreTest::oneHoleStatementsLeaveTheSecondHoleAlone() {
    Record design = oneHole;
    design.insert("D2", "99");
    QVERIFY(store().insertOneHole(design));
    Record row = only();
    QVERIFY(row.value("D2").isNull());
    QVERIFY(row.value("b1").isNull());
    QCOMPARE(row.value("refName").toString(), QStringLiteral("Smith's flue"));

    // A two-hole design saved by the one-hole editor keeps its second hole.
    QVERIFY(store().insertTwoHole(twoHole()));
    const QVariant twin = store().covers().last().value("ID");
    QVERIFY(store().updateOneHole(oneHole, twin));
    row = store().covers().last();
    QCOMPARE(row.value("refName").toString(), QStringLiteral("Smith's flue"));
    QCOMPARE(row.value("D2").toString(), QStringLiteral("6"));
    QCOMPARE(row.value("b2").toString(), QStringLiteral("14"));
    QCOMPARE(row.value("holes").toInt(), 1);
}

void ChaseCoverStoreTest::updateAndRemovalNameOneDesignById() {
    QVERIFY(store().insertOneHole(oneHole));
    QVERIFY(store().insertOneHole(oneHole));
    const QList<Record> before = store().covers();
    const QVariant first = before.at(0).value("ID");
    const QVariant second = before.at(1).value("ID");

    Record changed = twoHole();
    changed.insert("name", "Renamed");
    QVERIFY(store().updateTwoHole(changed, second));
    QCOMPARE(store().covers().at(0), before.at(0));
    QCOMPARE(store().covers().at(1).value("refName").toString(), QStringLiteral("Renamed"));

    QVERIFY(store().removeCover(first));
    QCOMPARE(store().covers().size(), 1);
    QCOMPARE(store().covers().first().value("ID"), second);
}

void ChaseCoverStoreTest::removingAMissingDesignDeletesNothing() {
    QVERIFY(store().insertOneHole(oneHole));
    QVERIFY(store().removeCover(42));
    QCOMPARE(store().covers().size(), 1);
}

void ChaseCoverStoreTest::companyIsRowOneWithItsOwnColumnNames() {
    QVERIFY(!store().company());
    QVERIFY(store().insertCompany(company));
    std::optional<Record> row = store().company();
    QVERIFY(row);
    QCOMPARE(row->value("ID").toInt(), 1);
    QCOMPARE(row->value("CompanyName").toString(), QStringLiteral("Flint Sweeps"));
    QCOMPARE(row->value("telephone").toString(), QStringLiteral("555-0101"));
    QCOMPARE(row->value("email").toString(), QStringLiteral("ann@flint.example"));

    Record moved = company;
    moved.insert("address", "2 Oak Ave");
    QVERIFY(store().updateCompany(moved));
    row = store().company();
    QCOMPARE(row->value("address").toString(), QStringLiteral("2 Oak Ave"));
    QCOMPARE(row->value("CompanyName").toString(), QStringLiteral("Flint Sweeps"));
}

QTEST_GUILESS_MAIN(ChaseCoverStoreTest)
#include "tst_chase_cover_store.moc"
