#include "core/calculators/GasVentTables.h"

#include <QTest>

using GasVentTables::Table;

class tst_gas_vent_tables : public QObject {
    Q_OBJECT
private slots:
    void headingsAndCodeTables();
    void cellsAsPrinted();
    void missingFile();

private:
    static QString path() { return qEnvironmentVariable("FLUMORA_TEST_INSTALL_ROOT") + "/gasVent.db"; }
};

void tst_gas_vent_tables::headingsAndCodeTables() {
    const auto single = GasVentTables::chart(path(), Table::SingleDoubleWall, {3, 4});
    QCOMPARE(single.keyHeadings, QStringList({"H (ft)", "L (ft)"}));
    QCOMPARE(single.valueHeadings, QStringList({"FAN Min", "FAN Max", "NAT Max"}));
    QCOMPARE(single.codeTables, QString("IFGC Table 504.2(1), NFPA 54 Table 13.1(a)"));
    QCOMPARE(single.keys.size(), 45);
    const auto common = GasVentTables::chart(path(), Table::CommonSingleWall, {4, 5, 6, 7, 8});
    QCOMPARE(common.keyHeadings, QStringList({"H (ft)"}));
    QCOMPARE(common.keys.size(), 8);
    QCOMPARE(common.cells.first().size(), 15);
}

// The first rows of the double-wall single-appliance table and a cell the data marks NR.
void tst_gas_vent_tables::cellsAsPrinted() {
    const auto chart = GasVentTables::chart(path(), Table::SingleDoubleWall, {3, 4});
    QCOMPARE(chart.keys[0], QStringList({"6", "0"}));
    QCOMPARE(chart.cells[0].mid(0, 3), QStringList({"0", "78", "46"}));
    QCOMPARE(chart.keys.last(), QStringList({"100", "50"}));
    QCOMPARE(chart.cells.last()[0], QString("NR"));
    const auto connector = GasVentTables::chart(path(), Table::ConnectorDoubleWall, {3, 4});
    QCOMPARE(connector.cells[0].mid(0, 3), QStringList({"22", "", ""}));
}

void tst_gas_vent_tables::missingFile() {
    const auto chart = GasVentTables::chart("/nonexistent/gasVent.db", Table::SingleDoubleWall, {3, 4});
    QVERIFY(chart.keys.isEmpty());
    QCOMPARE(chart.keyHeadings.size(), 2);
}

QTEST_GUILESS_MAIN(tst_gas_vent_tables)
#include "tst_gas_vent_tables.moc"
