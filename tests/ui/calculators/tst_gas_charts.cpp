/*
 * Walks the gas vent pages from the pickers down to the charts and checks where each button leads,
 * which menu entries a page offers and one row of each chart. Data rows name pages by class name;
 * open() turns a picker's name into a push, so a test can start there without tapping its way from
 * the home page. Button ids are shared between pages, so a button means something only together
 * with its picker. Chart cells are read from the table's model as displayed text, which works for
 * a hidden table as well.
 */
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

#include <QTableView>

#include <algorithm>

#include <functional>
#include <map>

namespace {
// Each key has to equal the text currentClass() gives for the page, because the tests compare the
// same string with it after coming back. The callables push nothing until open() runs them.
const std::map<QString, std::function<void(Navigator&)>> pickers{
    {"SingleMultiSelector", [](Navigator& n) { n.push<SingleMultiSelector>(); }},
    {"SingleApplianceSelection", [](Navigator& n) { n.push<SingleApplianceSelection>(); }},
    {"BTUSelector", [](Navigator& n) { n.push<BTUSelector>(); }},
    {"ChimneySelector", [](Navigator& n) { n.push<ChimneySelector>(); }},
    {"ConnectorSelector", [](Navigator& n) { n.push<ConnectorSelector>(); }},
    {"saswChart", [](Navigator& n) { n.push<saswChart>(); }},
    {"sadwChart", [](Navigator& n) { n.push<sadwChart>(); }},
};

// at() throws for a name that is not in the map, so a misspelt picker in a data row ends the test
// instead of going on from the wrong page.
void open(Fixture& f, const QString& picker) {
    pickers.at(picker)(f.navigator());
    Fixture::settle();
}

// A cell for which the chart gives nothing.
const QString dash = QStringLiteral("\u2013");

// Works on its own copy of the row and keeps the order of what is left: 6, 4, NR, NR, dash, 74,
// 92, dash becomes 6, 4, NR, NR, 74, 92. NR stays because it is a printed entry of the table, not
// a gap.
QStringList figuresOf(QStringList row) {
    row.removeAll(dash);
    return row;
}

// Copies the whole model, key columns included, so the result does not depend on scrolling or on
// which rows are in view.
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

// A false answer says something only once the menu is open, which is why most callers check
// isViewMenuOpen() first.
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

// Each row is one step of the tree: the page to start from, the button to tap, and the class and
// title of the page that must open.
void tst_gas_charts::pickerTree_data() {
    QTest::addColumn<QString>("picker");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("title");
    // The ids do not tell the target. btnConnectorSizing opens the single appliance pages from
    // here, but ConnectorSelector from BTUSelector.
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
    // On this page and on ConnectorSelector the same two ids choose the wall type:
    // btnChimneySizing stands for single wall and btnConnectorSizing for double wall.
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
    // Titles are compared to the letter, and the blank after the dash differs between pages: this
    // one has it, while the page behind s34 does not.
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
    // Taken with the picker already open, so the check at the end shows that Back undid exactly
    // what the tap added.
    const int depth = f.depth();
    FLUMORA_TAP(f, button);
    QCOMPARE(f.currentClass(), target);
    QCOMPARE(f.title(), title);
    // The picker hands nothing over to the page it opens; the choice lies in the page's class
    // alone.
    QVERIFY(f.current()->data().isEmpty());
    f.pressBack();
    QCOMPARE(f.currentClass(), picker);
    QCOMPARE(f.depth(), depth);
}

void tst_gas_charts::handbookLink() {
    Fixture f;
    f.start();
    // Goes in by taps from the home page instead of open(), so the way to the root picker is
    // tested along with the link.
    FLUMORA_TAP(f, "btnCalc");
    FLUMORA_TAP(f, "btnGasChart");
    QCOMPARE(f.currentClass(), QString("SingleMultiSelector"));
    FLUMORA_TAP(f, "button2");
    // The fixture's launcher keeps what it was asked to open. The full list is compared, so a
    // second launch would fail, and the page must stay where it was.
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
    // Two steps back leave saswChart and ConnectorSelector. The next btnChimneySizing is therefore
    // tapped on BTUSelector and opens ChimneySelector, and the one after that opens swcvChart.
    f.pressBack();
    f.pressBack();
    FLUMORA_TAP(f, "btnChimneySizing");
    QCOMPARE(f.currentClass(), QString("ChimneySelector"));
    FLUMORA_TAP(f, "btnChimneySizing");
    QCOMPARE(f.currentClass(), QString("swcvChart"));
    f.pressBack();
    QCOMPARE(f.currentClass(), QString("ChimneySelector"));
    // Gas Charts is expected twice. The walk taps its way into ChimneySelector once and returns to
    // it once from swcvChart.
    QCOMPARE(pingPages(f, 3), QStringList({"Home", "Gas Charts", "Gas Charts"}));
}

void tst_gas_charts::pleaseSelectMenus_data() {
    QTest::addColumn<QString>("picker");
    // The name is both the row's tag and the key under which open() finds the page.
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
    // On these pages visitus opens the view menu; on a chart page the same id leads to
    // gasReduction.
    FLUMORA_TAP(f, "visitus");
    QVERIFY(f.current()->chrome()->isViewMenuOpen());
    QVERIFY(menuHas(f, "btnMainMenu") && menuHas(f, "btnExit") && menuHas(f, "btnAbout"));
    QVERIFY(!menuHas(f, "openCalc"));
    FLUMORA_TAP(f, "btnAbout");
    QCOMPARE(f.currentClass(), QString("about"));
    // Returns to the picker first, so that the main menu entry is chosen from the picker's menu
    // and not on the about page.
    f.pressBack();
    QVERIFY(f.chooseMenuItem("btnMainMenu"));
    QCOMPARE(f.currentClass(), QString("FlumoraMainView"));
}

void tst_gas_charts::selectChartMenus_data() {
    QTest::addColumn<QString>("picker");
    QTest::newRow("single wall") << "saswChart";
    QTest::newRow("double wall") << "sadwChart";
}

// The two chart pickers carry a different menu from the "Please Select" pages: openCalc is in it
// and btnExit is not.
void tst_gas_charts::selectChartMenus() {
    QFETCH(QString, picker);
    Fixture f;
    f.start();
    open(f, picker);
    FLUMORA_TAP(f, "visitus");
    QVERIFY(f.current()->chrome()->isViewMenuOpen());
    // Opening the menu must not leave the page.
    QCOMPARE(f.currentClass(), picker);
    QVERIFY(menuHas(f, "btnMainMenu") && menuHas(f, "btnAbout") && menuHas(f, "openCalc"));
    QVERIFY(!menuHas(f, "btnExit"));
    FLUMORA_TAP(f, "openCalc");
    QCOMPARE(f.currentClass(), QString("gasReduction"));
    // gasReduction opens on top of the picker, so one step back has to show the picker again.
    f.pressBack();
    QCOMPARE(f.currentClass(), picker);
}

void tst_gas_charts::chartPages_data() {
    QTest::addColumn<QString>("picker");
    QTest::addColumn<QString>("button");
    // `rows` is the number of rows in the whole chart and `row` the zero-based position of the one
    // that is compared. `cells` lists every column the printed table has, also those the page
    // leaves out.
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<int>("keyColumns");
    QTest::addColumn<int>("firstDiameter");
    // One row of each page as the table prints it: the height (and lateral or rise), then the fan
    // minimum, fan maximum and natural-draft maximum (common vents: fan+fan, fan+nat, nat+nat) of
    // each diameter.
    // clang-format off
    QTest::newRow("sasw34Chart") << "SingleApplianceSelection" << "s34" << 45 << 2
                                 << QStringList{"6", "4", "NR", "NR", dash, "74", "92", dash} << 2 << 3;
    // Two keys come first, then three figures for each diameter: 85, 249 and a dash belong to 5
    // in., and 126, 373 and a dash to 6 in.
    QTest::newRow("sasw56Chart") << "SingleApplianceSelection" << "s56" << 45 << 0
                                 << QStringList{"6", "0", "85", "249", dash, "126", "373", dash} << 2 << 5;
    // Nothing is known here for 7 in., so the first figure column of the page may already be one
    // for 8 in. The diameter is for that reason a lower bound and not an exact value.
    QTest::newRow("sasw78Chart") << "SingleApplianceSelection" << "s78" << 45 << 0
                                 << QStringList{"6", "0", dash, dash, dash, "211", "695", dash} << 2 << 7;
    QTest::newRow("sadw34Chart") << "SingleApplianceSelection" << "d34" << 45 << 29
                                 << QStringList{"30", "30", "NR", "NR", dash, "73", "113", dash} << 2 << 3;
    QTest::newRow("sadw56Chart") << "SingleApplianceSelection" << "d56" << 45 << 44
                                 << QStringList{"100", "50", "NR", "NR", dash, "147", dash, dash} << 2 << 5;
    QTest::newRow("sadw78Chart") << "SingleApplianceSelection" << "d78" << 45 << 0
                                 << QStringList{"6", "0", "0", "524", dash, "0", "698", "370"} << 2 << 7;
    QTest::newRow("masw34Chart") << "saswChart" << "btn34m" << 24 << 9
                                 << QStringList{"15", "1", "NR", "NR", dash, "79", "87", dash} << 2 << 3;
    QTest::newRow("masw56Chart") << "saswChart" << "btn56m" << 24 << 1
                                 << QStringList{"6", "2", "NR", "NR", dash, "168", "182", dash} << 2 << 5;
    QTest::newRow("masw78Chart") << "saswChart" << "btn78m" << 24 << 0
                                 << QStringList{"6", "1", "207", "223", dash, "262", "293", dash} << 2 << 7;
    // With rises 1 to 3 under each height, row 16 is the second rise (16 = 5 x 3 + 1) of the sixth
    // height, hence 30 and 2.
    QTest::newRow("madw34Chart") << "sadwChart" << "btn34m" << 24 << 16
                                 << QStringList{"30", "2", "21", "64", "39", dash, dash, "70"} << 2 << 3;
    // The one row made up of dashes after its keys. It is the case in which the page may hide its
    // table.
    QTest::newRow("madw56Chart") << "sadwChart" << "btn56m" << 24 << 0
                                 << QStringList{"6", "1", dash, dash, dash, dash, dash, dash} << 2 << 5;
    QTest::newRow("madw78Chart") << "sadwChart" << "btn78m" << 24 << 0
                                 << QStringList{"6", "1", dash, dash, dash, "92", "296", dash} << 2 << 7;
    // A common vent has one key column and five diameters from 4 to 8 in., so 1 + 5 x 3 = 16
    // cells. The third group, 350, 286 and 257, is the one for 6 in.
    QTest::newRow("swcvChart") << "ChimneySelector" << "btnChimneySizing" << 8 << 5
                               << QStringList{"30", "145", "132", dash, "236", "202", dash, "350", "286", "257",
                                              "533", "446", dash, dash, dash, dash} << 1 << 4;
    QTest::newRow("dwcvChart") << "ChimneySelector" << "btnConnectorSizing" << 8 << 1
                               << QStringList{"8", "101", "90", dash, "155", "129", dash, dash, dash, dash, dash,
                                              dash, dash, dash, dash, dash} << 1 << 4;
    // clang-format on
}

// Each chart page against one row checked by hand in the sources list of the tables
// (assets/data/gas-vent/sources.csv): numbers as printed, NR as NR, and a dash where no value is known.
void tst_gas_charts::chartPages() {
    QFETCH(QString, picker);
    QFETCH(QString, button);
    QFETCH(int, rows);
    QFETCH(int, row);
    QFETCH(QStringList, cells);
    QFETCH(int, keyColumns);
    QFETCH(int, firstDiameter);
    Fixture f;
    f.start();
    open(f, picker);
    FLUMORA_TAP(f, button);
    // The row's tag is the class name of the chart page that must have opened.
    QCOMPARE(f.currentClass(), QString::fromLatin1(QTest::currentDataTag()));
    auto* table = f.find<QTableView>("chart");
    QVERIFY(table);
    const QList<QStringList> shown = shownChart(table);
    // A mismatch ends the test here, so at(row) below is reached only when the chart has its full
    // number of rows.
    QCOMPARE(shown.size(), rows);
    // A capacity column the data has no figure for is left out of the page, so the row is compared
    // by its figures.
    QCOMPARE(figuresOf(shown.at(row)), figuresOf(cells));
    // A hidden table is accepted only if the expected row has nothing but dashes after its keys.
    // The test then stops, as there is no figure column whose heading could be checked.
    if (!table->isVisible()) {
        QVERIFY(std::all_of(cells.cbegin() + keyColumns, cells.cend(), [](const QString& c) { return c == dash; }));
        return;
    }
    // Columns count from zero, so the number of key columns is also the position of the first
    // figure column.
    const QString firstHeading = table->model()->headerData(keyColumns, Qt::Horizontal).toString();
    // section() keeps the text before the first " in", so "8 in FAN Min" gives 8, which passes for
    // a page that starts at 7. A heading that does not begin with a number gives 0 and fails.
    QVERIFY2(firstHeading.section(" in", 0, 0).toInt() >= firstDiameter, qPrintable(firstHeading));
}

void tst_gas_charts::chartPageChrome() {
    Fixture f;
    f.start();
    open(f, "SingleApplianceSelection");
    FLUMORA_TAP(f, "s56");
    QCOMPARE(f.currentClass(), QString("sasw56Chart"));
    // On a chart page visitus goes straight to gasReduction, without a menu in between.
    FLUMORA_TAP(f, "visitus");
    QCOMPARE(f.currentClass(), QString("gasReduction"));
    f.pressBack();
    QCOMPARE(f.currentClass(), QString("sasw56Chart"));
    // Coming back must show the chart still filled, not an empty table.
    QVERIFY(f.find<QTableView>("chart")->model()->rowCount() > 0);
    // With visitus taken by the calculator, the menu key is the way to the view menu here, and it
    // offers openCalc as a second way to gasReduction.
    f.pressMenu();
    QVERIFY(f.current()->chrome()->isViewMenuOpen());
    QVERIFY(menuHas(f, "btnMainMenu") && menuHas(f, "btnAbout") && menuHas(f, "openCalc"));
    QVERIFY(!menuHas(f, "btnExit"));
    FLUMORA_TAP(f, "openCalc");
    QCOMPARE(f.currentClass(), QString("gasReduction"));
    // The same key on gasReduction brings up a different menu: btnExit is there, and openCalc,
    // which leads to this very page, is not.
    f.pressMenu();
    QVERIFY(menuHas(f, "btnMainMenu") && menuHas(f, "btnExit") && menuHas(f, "btnAbout"));
    QVERIFY(!menuHas(f, "openCalc"));
}

QTEST_MAIN(tst_gas_charts)
#include "tst_gas_charts.moc"
