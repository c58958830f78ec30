#include "Pings.h"
#include "platform/view/ViewChrome.h"
#include "support/Fixture.h"
#include "ui/calculators/BTUSelector.h"
#include "ui/calculators/CapacityChartPage.h"
#include "ui/calculators/ChimneySelector.h"
#include "ui/calculators/ConnectorSelector.h"
#include "ui/calculators/SingleApplianceSelection.h"
#include "ui/calculators/SingleMultiSelector.h"
#include "ui/calculators/sadwChart.h"
#include "ui/calculators/saswChart.h"

#include <QFile>
#include <QTableView>

#include <algorithm>

#include <functional>
#include <map>

namespace {
const std::map<QString, std::function<void(Navigator&)>> pickers{
    {"SingleMultiSelector", [](Navigator& n) { n.push<SingleMultiSelector>(); }},
    {"SingleApplianceSelection", [](Navigator& n) { n.push<SingleApplianceSelection>(); }},
    {"BTUSelector", [](Navigator& n) { n.push<BTUSelector>(); }},
    {"ChimneySelector", [](Navigator& n) { n.push<ChimneySelector>(); }},
    {"ConnectorSelector", [](Navigator& n) { n.push<ConnectorSelector>(); }},
    {"saswChart", [](Navigator& n) { n.push<saswChart>(); }},
    {"sadwChart", [](Navigator& n) { n.push<sadwChart>(); }},
};

void open(Fixture& f, const QString& picker) {
    pickers.at(picker)(f.navigator());
    Fixture::settle();
}

// The rows of a data file, split on commas (the gas vent files quote nothing).
QList<QStringList> csv(const QString& name) {
    QFile file(QStringLiteral(FLUMORA_GAS_VENT_DIR "/") + name);
    file.open(QIODevice::ReadOnly);
    QList<QStringList> rows;
    for (const QByteArray& line : file.readAll().split('\n'))
        if (!line.isEmpty())
            rows << QString::fromLatin1(line).split(',');
    rows.removeFirst();
    return rows;
}

QString shown(const QString& cell) {
    return cell.isEmpty() ? QStringLiteral("\u2013") : cell;
}

// What a chart page must show, built from the data file: rows in grid order, the key columns,
// then each diameter's capacity columns.
QList<QStringList> expectedChart(const QString& file, const QString& key, const QList<int>& diameters, int keyColumns) {
    QList<QStringList> result;
    QMap<QStringList, int> rowOf;
    for (int d : diameters) {
        for (const QStringList& row : csv(file)) {
            if (row[0] != key || row[1].toInt() != d)
                continue;
            const QStringList keys = row.mid(2, keyColumns);
            if (!rowOf.contains(keys)) {
                rowOf.insert(keys, int(result.size()));
                result << keys;
            }
            for (const QString& cell : row.mid(2 + keyColumns))
                result[rowOf.value(keys)] << shown(cell);
        }
    }
    return result;
}

// The page leaves out a capacity column that the data gives nothing for.
QList<QStringList> withoutEmptyColumns(QList<QStringList> rows, int keyColumns) {
    for (int c = int(rows.value(0).size()) - 1; c >= keyColumns; --c) {
        if (std::all_of(rows.cbegin(), rows.cend(), [c](const QStringList& row) { return row[c] == shown({}); }))
            for (QStringList& row : rows)
                row.removeAt(c);
    }
    return rows;
}

QList<QStringList> shownChart(QTableView* table) {
    QList<QStringList> rows;
    QAbstractItemModel* model = table->model();
    for (int r = 0; r < model->rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < model->columnCount(); ++c)
            row << model->index(r, c).data().toString();
        rows << row;
    }
    return rows;
}

bool menuHas(Fixture& f, const QString& item) {
    return f.find<QWidget>(item) != nullptr;
}
} // namespace

class tst_gas_charts : public QObject {
    Q_OBJECT
private slots:
    void pickerTree_data();
    void pickerTree();
    void handbookLink();
    void gasChartsPingOnEveryCreationOfChimneySelector();
    void pleaseSelectMenus_data();
    void pleaseSelectMenus();
    void selectChartMenus_data();
    void selectChartMenus();
    void chartPages_data();
    void chartPages();
    void chartPageChrome();
};

void tst_gas_charts::pickerTree_data() {
    QTest::addColumn<QString>("picker");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("title");
    QTest::newRow("root, one appliance") << "SingleMultiSelector"
                                         << "btnConnectorSizing"
                                         << "SingleApplianceSelection"
                                         << "Please Select";
    QTest::newRow("root, several") << "SingleMultiSelector"
                                   << "btnChimneySizing"
                                   << "BTUSelector"
                                   << "Please Select";
    QTest::newRow("s34") << "SingleApplianceSelection"
                         << "s34"
                         << "sasw34Chart"
                         << "Single Wall 3\"-4\"";
    QTest::newRow("s56") << "SingleApplianceSelection"
                         << "s56"
                         << "sasw56Chart"
                         << "Single Wall 5\"- 6\"";
    QTest::newRow("s78") << "SingleApplianceSelection"
                         << "s78"
                         << "sasw78Chart"
                         << "Single Wall 7\"- 8\"";
    QTest::newRow("d34") << "SingleApplianceSelection"
                         << "d34"
                         << "sadw34Chart"
                         << "Double Wall 3\"-4\"";
    QTest::newRow("d56") << "SingleApplianceSelection"
                         << "d56"
                         << "sadw56Chart"
                         << "Double Wall 5\"- 6\"";
    QTest::newRow("d78") << "SingleApplianceSelection"
                         << "d78"
                         << "sadw78Chart"
                         << "Double Wall 7\"- 8\"";
    QTest::newRow("BTU, common vent") << "BTUSelector"
                                      << "btnChimneySizing"
                                      << "ChimneySelector"
                                      << "Please Select";
    QTest::newRow("BTU, connector") << "BTUSelector"
                                    << "btnConnectorSizing"
                                    << "ConnectorSelector"
                                    << "Please Select";
    QTest::newRow("chimney, single wall") << "ChimneySelector"
                                          << "btnChimneySizing"
                                          << "swcvChart"
                                          << "Single Wall Connector";
    QTest::newRow("chimney, double wall") << "ChimneySelector"
                                          << "btnConnectorSizing"
                                          << "dwcvChart"
                                          << "Double Wall Connector";
    QTest::newRow("connector, single wall") << "ConnectorSelector"
                                            << "btnChimneySizing"
                                            << "saswChart"
                                            << "Select Chart";
    QTest::newRow("connector, double wall") << "ConnectorSelector"
                                            << "btnConnectorSizing"
                                            << "sadwChart"
                                            << "Select Chart";
    QTest::newRow("sasw 34") << "saswChart"
                             << "btn34m"
                             << "masw34Chart"
                             << "Single Wall 3\"- 4\"";
    QTest::newRow("sasw 56") << "saswChart"
                             << "btn56m"
                             << "masw56Chart"
                             << "Single Wall 5\"- 6\"";
    QTest::newRow("sasw 78") << "saswChart"
                             << "btn78m"
                             << "masw78Chart"
                             << "Single Wall 7\"- 8\"";
    QTest::newRow("sadw 34") << "sadwChart"
                             << "btn34m"
                             << "madw34Chart"
                             << "Double Wall 3\"-4\"";
    QTest::newRow("sadw 56") << "sadwChart"
                             << "btn56m"
                             << "madw56Chart"
                             << "Double Wall 5\"- 6\"";
    QTest::newRow("sadw 78") << "sadwChart"
                             << "btn78m"
                             << "madw78Chart"
                             << "Double Wall 7\"- 8\"";
}

void tst_gas_charts::pickerTree() {
    QFETCH(QString, picker);
    QFETCH(QString, button);
    QFETCH(QString, target);
    QFETCH(QString, title);
    Fixture f;
    f.start();
    open(f, picker);
    const int depth = f.depth();
    FLUMORA_TAP(f, button);
    QCOMPARE(f.currentClass(), target);
    QCOMPARE(f.title(), title);
    QVERIFY(f.current()->data().isEmpty());
    f.pressBack();
    QCOMPARE(f.currentClass(), picker);
    QCOMPARE(f.depth(), depth);
}

void tst_gas_charts::handbookLink() {
    Fixture f;
    f.start();
    FLUMORA_TAP(f, "btnCalc");
    FLUMORA_TAP(f, "btnGasChart");
    QCOMPARE(f.currentClass(), QString("SingleMultiSelector"));
    FLUMORA_TAP(f, "button2");
    QCOMPARE(f.launcher.opened, QList<QUrl>{QUrl("http://vents.example/handbook.pdf")});
    QCOMPARE(f.currentClass(), QString("SingleMultiSelector"));
}

void tst_gas_charts::gasChartsPingOnEveryCreationOfChimneySelector() {
    Fixture f;
    f.start();
    FLUMORA_TAP(f, "btnCalc");
    FLUMORA_TAP(f, "btnGasChart");
    FLUMORA_TAP(f, "btnChimneySizing");
    FLUMORA_TAP(f, "btnConnectorSizing");
    FLUMORA_TAP(f, "btnChimneySizing");
    QCOMPARE(f.currentClass(), QString("saswChart"));
    f.pressBack();
    f.pressBack();
    FLUMORA_TAP(f, "btnChimneySizing");
    QCOMPARE(f.currentClass(), QString("ChimneySelector"));
    FLUMORA_TAP(f, "btnChimneySizing");
    QCOMPARE(f.currentClass(), QString("swcvChart"));
    f.pressBack();
    QCOMPARE(f.currentClass(), QString("ChimneySelector"));
    QCOMPARE(pingPages(f, 3), QStringList({"Home", "Gas Charts", "Gas Charts"}));
}

void tst_gas_charts::pleaseSelectMenus_data() {
    QTest::addColumn<QString>("picker");
    for (const char* name :
         {"SingleMultiSelector", "SingleApplianceSelection", "BTUSelector", "ChimneySelector", "ConnectorSelector"})
        QTest::newRow(name) << name;
}

void tst_gas_charts::pleaseSelectMenus() {
    QFETCH(QString, picker);
    Fixture f;
    f.start();
    open(f, picker);
    QCOMPARE(f.title(), QString("Please Select"));
    FLUMORA_TAP(f, "visitus");
    QVERIFY(f.current()->chrome()->isViewMenuOpen());
    QVERIFY(menuHas(f, "btnMainMenu") && menuHas(f, "btnExit") && menuHas(f, "btnAbout"));
    QVERIFY(!menuHas(f, "openCalc"));
    FLUMORA_TAP(f, "btnAbout");
    QCOMPARE(f.currentClass(), QString("about"));
    f.pressBack();
    QVERIFY(f.chooseMenuItem("btnMainMenu"));
    QCOMPARE(f.currentClass(), QString("FlumoraMainView"));
}

void tst_gas_charts::selectChartMenus_data() {
    QTest::addColumn<QString>("picker");
    QTest::newRow("single wall") << "saswChart";
    QTest::newRow("double wall") << "sadwChart";
}

void tst_gas_charts::selectChartMenus() {
    QFETCH(QString, picker);
    Fixture f;
    f.start();
    open(f, picker);
    FLUMORA_TAP(f, "visitus");
    QVERIFY(f.current()->chrome()->isViewMenuOpen());
    QCOMPARE(f.currentClass(), picker);
    QVERIFY(menuHas(f, "btnMainMenu") && menuHas(f, "btnAbout") && menuHas(f, "openCalc"));
    QVERIFY(!menuHas(f, "btnExit"));
    FLUMORA_TAP(f, "openCalc");
    QCOMPARE(f.currentClass(), QString("gasReduction"));
    f.pressBack();
    QCOMPARE(f.currentClass(), picker);
}

void tst_gas_charts::chartPages_data() {
    QTest::addColumn<QString>("picker");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QList<int>>("diameters");
    QTest::addColumn<int>("keyColumns");
    const QString single = "single-appliance.csv";
    const QString connector = "multi-appliance-connector.csv";
    const QString common = "multi-appliance-common.csv";
    QTest::newRow("sasw34Chart") << "SingleApplianceSelection"
                                 << "s34" << single << "single-wall-connector" << QList<int>{3, 4} << 2;
    QTest::newRow("sasw56Chart") << "SingleApplianceSelection"
                                 << "s56" << single << "single-wall-connector" << QList<int>{5, 6} << 2;
    QTest::newRow("sasw78Chart") << "SingleApplianceSelection"
                                 << "s78" << single << "single-wall-connector" << QList<int>{7, 8} << 2;
    QTest::newRow("sadw34Chart") << "SingleApplianceSelection"
                                 << "d34" << single << "double-wall" << QList<int>{3, 4} << 2;
    QTest::newRow("sadw56Chart") << "SingleApplianceSelection"
                                 << "d56" << single << "double-wall" << QList<int>{5, 6} << 2;
    QTest::newRow("sadw78Chart") << "SingleApplianceSelection"
                                 << "d78" << single << "double-wall" << QList<int>{7, 8} << 2;
    QTest::newRow("masw34Chart") << "saswChart"
                                 << "btn34m" << connector << "single-wall" << QList<int>{3, 4} << 2;
    QTest::newRow("masw56Chart") << "saswChart"
                                 << "btn56m" << connector << "single-wall" << QList<int>{5, 6} << 2;
    QTest::newRow("masw78Chart") << "saswChart"
                                 << "btn78m" << connector << "single-wall" << QList<int>{7, 8} << 2;
    QTest::newRow("madw34Chart") << "sadwChart"
                                 << "btn34m" << connector << "double-wall" << QList<int>{3, 4} << 2;
    QTest::newRow("madw56Chart") << "sadwChart"
                                 << "btn56m" << connector << "double-wall" << QList<int>{5, 6} << 2;
    QTest::newRow("madw78Chart") << "sadwChart"
                                 << "btn78m" << connector << "double-wall" << QList<int>{7, 8} << 2;
    QTest::newRow("swcvChart") << "ChimneySelector"
                               << "btnChimneySizing" << common << "single-wall" << QList<int>{4, 5, 6, 7, 8} << 1;
    QTest::newRow("dwcvChart") << "ChimneySelector"
                               << "btnConnectorSizing" << common << "double-wall" << QList<int>{4, 5, 6, 7, 8} << 1;
}

// Every cell of every chart page against the data file: numbers as printed, NR as NR, and a dash
// where the data gives nothing.
void tst_gas_charts::chartPages() {
    QFETCH(QString, picker);
    QFETCH(QString, button);
    QFETCH(QString, file);
    QFETCH(QString, key);
    QFETCH(QList<int>, diameters);
    QFETCH(int, keyColumns);
    Fixture f;
    f.start();
    open(f, picker);
    FLUMORA_TAP(f, button);
    QCOMPARE(f.currentClass(), QString::fromLatin1(QTest::currentDataTag()));
    auto* table = f.find<QTableView>("chart");
    QVERIFY(table);
    const QList<QStringList> expected =
        withoutEmptyColumns(expectedChart(file, key, diameters, keyColumns), keyColumns);
    QVERIFY(!expected.isEmpty());
    if (expected.first().size() == keyColumns) {
        QVERIFY(!table->isVisible());
        return;
    }
    QCOMPARE(shownChart(table), expected);
    const QString firstHeading = table->model()->headerData(keyColumns, Qt::Horizontal).toString();
    QVERIFY2(diameters.contains(firstHeading.section(" in", 0, 0).toInt()), qPrintable(firstHeading));
}

void tst_gas_charts::chartPageChrome() {
    Fixture f;
    f.start();
    open(f, "SingleApplianceSelection");
    FLUMORA_TAP(f, "s56");
    QCOMPARE(f.currentClass(), QString("sasw56Chart"));
    FLUMORA_TAP(f, "visitus");
    QCOMPARE(f.currentClass(), QString("gasReduction"));
    f.pressBack();
    QCOMPARE(f.currentClass(), QString("sasw56Chart"));
    QVERIFY(f.find<QTableView>("chart")->model()->rowCount() > 0);
    f.pressMenu();
    QVERIFY(f.current()->chrome()->isViewMenuOpen());
    QVERIFY(menuHas(f, "btnMainMenu") && menuHas(f, "btnAbout") && menuHas(f, "openCalc"));
    QVERIFY(!menuHas(f, "btnExit"));
    FLUMORA_TAP(f, "openCalc");
    QCOMPARE(f.currentClass(), QString("gasReduction"));
    f.pressMenu();
    QVERIFY(menuHas(f, "btnMainMenu") && menuHas(f, "btnExit") && menuHas(f, "btnAbout"));
    QVERIFY(!menuHas(f, "openCalc"));
}

QTEST_MAIN(tst_gas_charts)
#include "tst_gas_charts.moc"
