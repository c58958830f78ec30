#include "core/calculators/OilChartStore.h"

#include <QTest>

class tst_oil_chart_store : public QObject {
    Q_OBJECT
private slots:
    void valueColumn_data();
    void valueColumn();
    void emptyAndMissingFiles();
};

void tst_oil_chart_store::valueColumn_data() {
    QTest::addColumn<int>("lateral");
    QTest::addColumn<int>("height");
    QTest::addColumn<QString>("column");
    QTest::newRow("4, 10") << 4 << 10 << "a410";
    QTest::newRow("10, 35") << 10 << 35 << "a1035";
    QTest::newRow("7, 25") << 7 << 25 << "a725";
    QTest::newRow("lateral not listed") << 5 << 10 << "";
    QTest::newRow("height not listed") << 4 << 12 << "";
}

void tst_oil_chart_store::valueColumn() {
    QFETCH(int, lateral);
    QFETCH(int, height);
    QFETCH(QString, column);
    QCOMPARE(OilChartStore::valueColumn(lateral, height).value_or(QString()), column);
}

void tst_oil_chart_store::emptyAndMissingFiles() {
    OilChartStore shipped(qEnvironmentVariable("FLUMORA_TEST_INSTALL_ROOT") + "/oilFull.db");
    QVERIFY(shipped.isOpen());
    QVERIFY(!shipped.hasRows());
    QVERIFY(shipped.linerValues(4, 10, 80).isEmpty());
    OilChartStore missing("/nonexistent/oilFull.db");
    QVERIFY(!missing.isOpen());
    QVERIFY(missing.linerValues(4, 10, 80).isEmpty());
}

QTEST_GUILESS_MAIN(tst_oil_chart_store)
#include "tst_oil_chart_store.moc"
