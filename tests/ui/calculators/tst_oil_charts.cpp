/*
 * Tests the oil lining chart screen, the widget for one result row and the steady state efficiency
 * form. Tests that need known results build an OwnChart, which starts the app on a generated
 * database; they pick rows in the three choice boxes and read the list back as text. Others use
 * the default install folder and watch the empty chart's note, the registered database connections
 * or the pings sent. The efficiency tests type two figures, tap the button and read the rate or
 * the message left in a field.
 */
#include "Pings.h"
#include "platform/Database.h"
#include "platform/controls/ItemList.h"
#include "support/Fixture.h"
#include "ui/calculators/SSEInfo.h"
#include "ui/calculators/myIRoil.h"
#include "ui/calculators/oilLiningCharts.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSqlDatabase>
#include <QTemporaryDir>

#include <memory>

namespace {
// Open connections to the oil chart file.
int oilConnections() {
    int count = 0;
    // Counts the connection names registered with Qt. Passing false keeps database() from opening
    // a connection just because it is being looked at.
    for (const QString& name : QSqlDatabase::connectionNames())
        if (QSqlDatabase::database(name, false).databaseName().endsWith("oilFull.db"))
            ++count;
    return count;
}

// A chart table of our own: every value column holds its own name's digits plus the row's liner,
// so a result shows which column it came from.
QString makeChart(const QTemporaryDir& dir) {
    const QString path = dir.filePath("oilFull.db");
    QFile(path).open(QIODevice::WriteOnly);
    Database db(path);
    QStringList columns;
    // Column names join lateral and height, from a410 for 4 and 10 up to a1035 for 10 and 35, 18
    // in all.
    for (int lateral : {4, 7, 10})
        for (int height : {10, 15, 20, 25, 30, 35})
            columns << QStringLiteral("a%1%2").arg(lateral).arg(height);
    // The separator carries the type of the column before it, so the last column needs its own
    // REAL.
    FLUMORA_CHECK(db.exec("CREATE TABLE OilFull (Liner REAL, SSE INTEGER, " + columns.join(" REAL, ") + " REAL)"));
    // The liners are stored out of numeric order on purpose: a result sorted by size would differ
    // from one in stored order.
    for (double liner : {6.0, 5.5, 7.0})
        for (int sse : {80, 84}) {
            Record params{{"liner", liner}, {"sse", sse}};
            QStringList values;
            for (const QString& c : columns) {
                // Without its leading letter the name is a number: a1035 in the row for liner 6
                // holds 1041. Both efficiencies get the same values.
                params.insert(c, c.mid(1).toDouble() + liner);
                values << ":" + c;
            }
            // The INSERT names no columns, so the placeholders must keep the order in which the
            // table was created.
            FLUMORA_CHECK(db.exec("INSERT INTO OilFull VALUES (:liner, :sse, " + values.join(", ") + ")", params));
        }
    return path;
}

// A fixture whose install folder holds that chart in place of the one that comes with the app.
struct OwnChart {
    // Declared before the fixture so that it is destroyed after it; the folder has to outlive the
    // app that reads the chart from it.
    QTemporaryDir dir;
    std::unique_ptr<Fixture> fixture;

    OwnChart() {
        makeChart(dir);
        const QByteArray shipped = qgetenv("FLUMORA_TEST_INSTALL_ROOT");
        // The variable points to the temporary folder only while the Fixture is constructed, and
        // is put back before start(), so that later fixtures in this process get the usual folder
        // again.
        qputenv("FLUMORA_TEST_INSTALL_ROOT", dir.path().toLocal8Bit());
        fixture = std::make_unique<Fixture>();
        qputenv("FLUMORA_TEST_INSTALL_ROOT", shipped);
        fixture->start();
        fixture->navigator().push<oilLiningCharts>();
        Fixture::settle();
    }
};

QStringList shownRows(Fixture& f) {
    QStringList rows;
    auto* list = f.find<ItemList>("li");
    for (int i = 0; i < list->count(); ++i) {
        QWidget* row = list->itemWidget(list->item(i));
        rows << row->findChild<QLabel*>("nameLabel")->text() + " " + row->findChild<QLabel*>("compLabel")->text();
    }
    return rows;
}

// Serves both kinds of widget: an id that is not a line edit is looked up as a label.
QString text(Fixture& f, const QString& id) {
    if (auto* input = f.find<QLineEdit>(id))
        return input->text();
    return f.find<QLabel>(id)->text();
}
} // namespace

class tst_oil_charts : public QObject {
    Q_OBJECT
private slots:
    void emptyChartSaysSoAndLooksUpNothing();
    void lookUpAtTheThirdChoiceInAnyOrder_data();
    void lookUpAtTheThirdChoiceInAnyOrder();
    void everyLaterChangeLooksUpAgain();
    void connectionLivesWhileTheScreenIsActive();
    void pingOnEveryCreation();
    void rowRenderer_data();
    void rowRenderer();
    void efficiency_data();
    void efficiency();
    void efficiencyAnswersInTheOffendingField();
};

void tst_oil_charts::emptyChartSaysSoAndLooksUpNothing() {
    Fixture f;
    f.start();
    FLUMORA_TAP(f, "btnCalc");
    FLUMORA_TAP(f, "btnOilCharts");
    QCOMPARE(f.title(), QString("Oil Lining Charts"));
    QVERIFY(f.find<QLabel>("lblNote")->isVisible());
    QVERIFY(f.find<QLabel>("lblNote")->text().contains("not included"));
    QVERIFY(f.pickRow("cmboSse", 2));
    QVERIFY(f.pickRow("cmboHeight", 5));
    QVERIFY(f.pickRow("cmboLateral", 2));
    QCOMPARE(f.find<ItemList>("li")->count(), 0);
}

void tst_oil_charts::lookUpAtTheThirdChoiceInAnyOrder_data() {
    QTest::addColumn<QStringList>("order");
    QTest::newRow("height, lateral, efficiency") << QStringList{"cmboHeight", "cmboLateral", "cmboSse"};
    QTest::newRow("efficiency, height, lateral") << QStringList{"cmboSse", "cmboHeight", "cmboLateral"};
    QTest::newRow("lateral, efficiency, height") << QStringList{"cmboLateral", "cmboSse", "cmboHeight"};
}

// Lateral 10 ft, height 35 ft and 84 % read column a1035 of the rows for 84 %, in stored order.
void tst_oil_charts::lookUpAtTheThirdChoiceInAnyOrder() {
    QFETCH(QStringList, order);
    OwnChart chart;
    Fixture& f = *chart.fixture;
    QVERIFY(!f.find<QLabel>("lblNote")->isVisible());
    // Positions in the choice boxes, counted from 0: the sixth height is 35, the third lateral is
    // 10 and the third efficiency is 84.
    const QMap<QString, int> rowOf{{"cmboHeight", 5}, {"cmboLateral", 2}, {"cmboSse", 2}};
    QVERIFY(f.pickRow(order[0], rowOf[order[0]]));
    QVERIFY(f.pickRow(order[1], rowOf[order[1]]));
    // Two choices are not enough for a lookup, whichever two they are.
    QVERIFY(shownRows(f).isEmpty());
    QVERIFY(f.pickRow(order[2], rowOf[order[2]]));
    QCOMPARE(shownRows(f), QStringList({"6 in. 1041", "5.5 in. 1040.5", "7 in. 1042"}));
}

void tst_oil_charts::everyLaterChangeLooksUpAgain() {
    OwnChart chart;
    Fixture& f = *chart.fixture;
    QVERIFY(f.pickRow("cmboHeight", 0));
    QVERIFY(f.pickRow("cmboLateral", 0));
    QVERIFY(f.pickRow("cmboSse", 0));
    // Column a410 plus the liner, so 410 + 6 = 416. Three rows instead of six show that the rows
    // are also filtered by efficiency.
    QCOMPARE(shownRows(f), QStringList({"6 in. 416", "5.5 in. 415.5", "7 in. 417"}));
    QVERIFY(f.pickRow("cmboLateral", 1));
    QCOMPARE(shownRows(f), QStringList({"6 in. 716", "5.5 in. 715.5", "7 in. 717"}));
    // The chart has no rows for this efficiency, so the former results must go rather than stay on
    // display.
    QVERIFY(f.pickRow("cmboSse", 4));
    QVERIFY(shownRows(f).isEmpty());
    QVERIFY(f.pickRow("cmboSse", 2));
    QVERIFY(f.pickRow("cmboHeight", 3));
    // The fourth height is 25 and the lateral is still 7, so column a725 is read and 725 + 6 =
    // 731.
    QCOMPARE(shownRows(f), QStringList({"6 in. 731", "5.5 in. 730.5", "7 in. 732"}));
}

void tst_oil_charts::connectionLivesWhileTheScreenIsActive() {
    Fixture f;
    f.start();
    QCOMPARE(oilConnections(), 0);
    f.navigator().push<oilLiningCharts>();
    Fixture::settle();
    QCOMPARE(oilConnections(), 1);
    FLUMORA_TAP(f, "efficiencyButton");
    QCOMPARE(f.currentClass(), QString("SSEInfo"));
    // Covering the screen drops its connection, and coming back to it makes a new one.
    QCOMPARE(oilConnections(), 0);
    f.pressBack();
    QCOMPARE(f.currentClass(), QString("oilLiningCharts"));
    QCOMPARE(oilConnections(), 1);
    FLUMORA_TAP(f, "efficiencyIcon");
    QCOMPARE(f.currentClass(), QString("SSEInfo"));
    f.pressBack();
    f.pressBack();
    QCOMPARE(oilConnections(), 0);
}

void tst_oil_charts::pingOnEveryCreation() {
    Fixture f;
    f.start();
    f.navigator().push<oilLiningCharts>();
    Fixture::settle();
    FLUMORA_TAP(f, "efficiencyButton");
    f.pressBack();
    // Home comes from the start, then one ping for the push and one for the return by Back, which
    // creates the screen again. The efficiency screen between them adds none.
    QCOMPARE(pingPages(f, 3), QStringList({"Home", "Oil Charts", "Oil Charts"}));
}

void tst_oil_charts::rowRenderer_data() {
    QTest::addColumn<QVariant>("liner");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("comp");
    QTest::newRow("whole") << QVariant(6.0) << QVariant(5.0) << "6 in."
                           << "5";
    QTest::newRow("fraction") << QVariant(5.5) << QVariant(0.75) << "5.5 in."
                              << "0.75";
    // A null value leaves the label blank; it must not read as 0.
    QTest::newRow("empty value") << QVariant(7.0) << QVariant() << "7 in."
                                 << "";
}

void tst_oil_charts::rowRenderer() {
    QFETCH(QVariant, liner);
    QFETCH(QVariant, value);
    QFETCH(QString, name);
    QFETCH(QString, comp);
    myIRoil row(Record{{"Liner", liner}, {"returnData", value}});
    QCOMPARE(row.findChild<QLabel*>("nameLabel")->text(), name);
    QCOMPARE(row.findChild<QLabel*>("compLabel")->text(), comp);
}

// The rate is output over input as a percentage with two decimals. An empty output counts as 0,
// and a rate above 100 is shown as it is.
void tst_oil_charts::efficiency_data() {
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("rate");
    QTest::newRow("85 of 100") << "85"
                               << "100"
                               << "85.00%";
    QTest::newRow("85 thousand") << "85000"
                                 << "100000"
                                 << "85.00%";
    QTest::newRow("output 0") << "0"
                              << "100"
                              << "0.00%";
    QTest::newRow("output empty") << ""
                                  << "100"
                                  << "0.00%";
    QTest::newRow("above 100") << "120"
                               << "100"
                               << "120.00%";
}

void tst_oil_charts::efficiency() {
    QFETCH(QString, output);
    QFETCH(QString, input);
    QFETCH(QString, rate);
    Fixture f;
    f.start();
    f.navigator().push<SSEInfo>();
    Fixture::settle();
    QCOMPARE(f.title(), QString("Steady State Efficiency"));
    QVERIFY(f.type("oBtus", output));
    QVERIFY(f.type("iBtus", input));
    QCOMPARE(text(f, "SSERate"), QString());
    FLUMORA_TAP(f, "calculate");
    QCOMPARE(text(f, "SSERate"), rate);
}

void tst_oil_charts::efficiencyAnswersInTheOffendingField() {
    Fixture f;
    f.start();
    f.navigator().push<SSEInfo>();
    Fixture::settle();
    QVERIFY(f.type("oBtus", "85"));
    QVERIFY(f.type("iBtus", "100"));
    FLUMORA_TAP(f, "calculate");
    QVERIFY(f.type("oBtus", "k"));
    QVERIFY(f.type("iBtus", "x"));
    FLUMORA_TAP(f, "calculate");
    QCOMPARE(text(f, "oBtus"), QString("Numbers Only"));
    // Typing added to the old figures, giving 85k and 100x. The output is checked first and the
    // check stops there, so the input keeps its text and the old rate stays.
    QCOMPARE(text(f, "iBtus"), QString("100x"));
    QCOMPARE(text(f, "SSERate"), QString("85.00%"));
    QVERIFY(f.clearText("oBtus"));
    QVERIFY(f.type("oBtus", "90"));
    FLUMORA_TAP(f, "calculate");
    QCOMPARE(text(f, "iBtus"), QString("Numbers Only"));
    FLUMORA_TAP(f, "calculate");
    // The message is itself not a number, so a second tap ends in the same state.
    QCOMPARE(text(f, "iBtus"), QString("Numbers Only"));
    QCOMPARE(text(f, "SSERate"), QString("85.00%"));
}

QTEST_MAIN(tst_oil_charts)
#include "tst_oil_charts.moc"
