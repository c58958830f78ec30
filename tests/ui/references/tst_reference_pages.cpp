#include "ReferenceTestHelpers.h"
#include "platform/controls/ItemList.h"
#include "platform/view/ViewChrome.h"
#include "ui/references/diameters.h"

#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>

#include <cmath>

using namespace ReferenceTests;

// Each page pings once per creation: on opening, again after a screen above it is popped, and
// never when the device is turned.
class ReferencePages : public QObject {
    Q_OBJECT
private slots:
    void pagePingsOnCreationOnly_data();
    void pagePingsOnCreationOnly();
    void detailScreensSendNoPing_data();
    void detailScreensSendNoPing();
    void everyCodeReferenceOpensItsDetails();
    void teplIgnoresTheMenuKey();
    void mortarScreensOfferNoViewMenu();
    void linerAreasMatchTheSourcedTable();
    void listRowsOpenNothing_data();
    void listRowsOpenNothing();
    void statisticsButtonOpensTheFuelStatistics_data();
    void statisticsButtonOpensTheFuelStatistics();
    void whiteBackgroundPages_data();
    void whiteBackgroundPages();
};

void ReferencePages::pagePingsOnCreationOnly_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("ping");
    QTest::addColumn<QString>("recreateBy");
    QTest::newRow("clearances") << 2 << "Clearances"
                                << "Clearances"
                                << "about";
    QTest::newRow("codes") << 4 << "Useful Code References"
                           << "Code References"
                           << "about";
    QTest::newRow("levels") << 5 << "Types of Chimney Inspection (For more detail refer to NFPA 2006 14.3.1)"
                            << "Levels Of Inspection"
                            << "about";
    QTest::newRow("gauges") << 6 << "Metal Gauge SINGLE-WALL METAL PIPE CONNECTORS"
                            << "Gauges"
                            << "about";
    QTest::newRow("diameters") << 7 << "Liner Diameter Sizes and Sq In. List"
                               << "Liner Diameters"
                               << "about";
    QTest::newRow("alloys") << 8 << "Stainless Steel Alloy Information"
                            << "Alloys"
                            << "about";
    QTest::newRow("CO") << 9 << "CO Toxicity Information"
                        << "CO"
                        << "about";
    QTest::newRow("appliances") << 10 << "Appl. Catagories"
                                << "Appliance Types"
                                << "main menu";
    QTest::newRow("offset") << 11 << "Duratech Offset Chart with Graphics"
                            << "Offset Chart"
                            << "about";
    QTest::newRow("coverages") << 12 << "Chemical Coverages and Application Information"
                               << "Chemical Coverages"
                               << "row";
    QTest::newRow("ovals") << 13 << QString::fromUtf8("Ovalizing Chart By Ventinox®") << "Liner Ovalizing"
                           << "about";
    QTest::newRow("fuels") << 14 << "Btus / Fuel Type"
                           << "Fuel BTUs Chart"
                           << "about";
    QTest::newRow("mortar") << 15 << "Mortar Types"
                            << "Mortar Types"
                            << "row";
    QTest::newRow("TEPL") << 16 << "TEPL"
                          << "TEPL"
                          << "none";
}

void ReferencePages::pagePingsOnCreationOnly() {
    QFETCH(int, index);
    QFETCH(QString, title);
    QFETCH(QString, ping);
    QFETCH(QString, recreateBy);
    Fixture f;
    f.start();
    QVERIFY(openEntry(f, index));
    QCOMPARE(f.title(), title);
    QCOMPARE(pings(f, 2), (QStringList{"Home", ping}));

    turn(f, true);
    turn(f, false);
    QCOMPARE(f.title(), title);
    QStringList expected{"Home", ping};
    if (recreateBy == QLatin1String("none")) {
        // No view menu and nothing above it: leaving is the only way, and the main menu pings on return.
        f.pressBack();
        f.pressBack();
        QCOMPARE(pings(f, 3), (QStringList{"Home", ping, "Home"}));
        return;
    }
    if (recreateBy == QLatin1String("about")) {
        QVERIFY(f.chooseMenuItem("btnAbout"));
    } else if (recreateBy == QLatin1String("main menu")) {
        QVERIFY(f.chooseMenuItem("btnMainMenu"));
        expected.append("Home");
    } else {
        QVERIFY(f.tapRow(index == 12 ? QStringLiteral("chemicals") : QStringLiteral("listTypes"), 0));
    }
    f.pressBack();
    expected.append(ping);
    QCOMPARE(f.title(), title);
    QCOMPARE(pings(f, int(expected.size())), expected);
}

void ReferencePages::detailScreensSendNoPing_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("detail");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("ping");
    QTest::newRow("coverages") << 12 << "chemicals"
                               << "CoveragesInfo"
                               << "txtInfo"
                               << "coverages"
                               << "Chemical Coverages";
    QTest::newRow("codes") << 4 << "mainCodeList"
                           << "CodeDetails"
                           << "detail"
                           << "codes"
                           << "Code References";
}

void ReferencePages::detailScreensSendNoPing() {
    QFETCH(int, index);
    QFETCH(QString, list);
    QFETCH(QString, detail);
    QFETCH(QString, text);
    QFETCH(QString, screen);
    QFETCH(QString, ping);
    Fixture f;
    f.start();
    QVERIFY(openEntry(f, index));
    QVERIFY(f.tapRow(list, 0));
    QCOMPARE(f.currentClass(), detail);
    const QString shown = f.find<QTextBrowser>(text)->toPlainText();
    QVERIFY(f.chooseMenuItem("btnAbout"));
    f.pressBack();
    QCOMPARE(f.currentClass(), detail);
    QCOMPARE(f.find<QTextBrowser>(text)->toPlainText(), shown);
    f.pressBack();
    QCOMPARE(f.currentClass(), screen);
    QCOMPARE(f.find<ItemList>(list)->selectedIndex(), -1);
    QCOMPARE(pings(f, 3), (QStringList{"Home", ping, ping}));
}

void ReferencePages::everyCodeReferenceOpensItsDetails() {
    Fixture f;
    f.start();
    QVERIFY(openEntry(f, 4));
    const QList<Record> rows = f.find<ItemList>("mainCodeList")->rows();
    QVERIFY(rows.size() >= 10);
    for (int i = 0; i < rows.size(); ++i) {
        QVERIFY(f.tapRow("mainCodeList", i));
        QCOMPARE(f.currentClass(), QStringLiteral("CodeDetails"));
        QCOMPARE(f.title(), QStringLiteral("Code Details"));
        QCOMPARE(f.current()->data(), rows.at(i));
        QCOMPARE(f.find<QLabel>("codeName")->text(), rows.at(i).value("sName").toString());
        QCOMPARE(f.find<QTextBrowser>("detail")->toPlainText(), rows.at(i).value("sText").toString());
        f.pressBack();
        QCOMPARE(f.find<ItemList>("mainCodeList")->rows(), rows);
    }
}

void ReferencePages::teplIgnoresTheMenuKey() {
    Fixture f;
    f.start();
    QVERIFY(openEntry(f, 16));
    QVERIFY(!f.find<QPushButton>("visitus"));
    QVERIFY(!f.current()->chrome()->hasViewMenu());
    f.pressMenu();
    QVERIFY(!f.current()->chrome()->isViewMenuOpen());
    QCOMPARE(f.currentClass(), QStringLiteral("TeplMain"));
    QCOMPARE(f.depth(), 3);
    f.pressBack();
    QCOMPARE(f.currentClass(), QStringLiteral("references"));
}

void ReferencePages::mortarScreensOfferNoViewMenu() {
    Fixture f;
    f.start();
    QVERIFY(openEntry(f, 15));
    for (const char* screen : {"mortarMain", "mortarDetail"}) {
        QCOMPARE(f.currentClass(), QString::fromLatin1(screen));
        QVERIFY(f.find<QPushButton>("button1"));
        QVERIFY(!f.find<QPushButton>("visitus"));
        f.pressMenu();
        QVERIFY(!f.current()->chrome()->isViewMenuOpen());
        if (f.currentClass() == QLatin1String("mortarMain"))
            QVERIFY(f.tapRow("listTypes", 0));
    }
    FLUMORA_TAP(f, "button1");
    QCOMPARE(f.currentClass(), QStringLiteral("mortarMain"));
    FLUMORA_TAP(f, "button1");
    QCOMPARE(f.currentClass(), QStringLiteral("references"));
}

void ReferencePages::linerAreasMatchTheSourcedTable() {
    // The round liner areas of the sourced table, in sq in. (8 in.: 3.1416 x 64 / 4 = 50.27).
    const QList<QPair<double, QString>> table = {
        {3, "7.1"},  {4, "12.6"},  {5, "19.6"},   {5.5, "23.8"}, {6, "28.3"},   {7, "38.5"},   {8, "50.3"},
        {9, "63.6"}, {10, "78.5"}, {12, "113.1"}, {14, "153.9"}, {16, "201.1"}, {18, "254.5"},
    };
    QCOMPARE(diameters::sizes().size(), table.size());

    Fixture f;
    f.start();
    QVERIFY(openEntry(f, 7));
    const QList<Record> rows = f.find<ItemList>("linerSizes")->rows();
    QCOMPARE(rows.size(), table.size());
    for (int i = 0; i < rows.size(); ++i) {
        QCOMPARE(rows[i].value("diameter").toString(), QStringLiteral("%1 in. diameter").arg(table[i].first));
        QCOMPARE(rows[i].value("area").toString(), table[i].second + QStringLiteral(" sq in."));
    }
}

void ReferencePages::listRowsOpenNothing_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("list");
    QTest::newRow("appliances") << 10 << "appList";
    QTest::newRow("diameters") << 7 << "linerSizes";
    QTest::newRow("fuels") << 14 << "fuelList";
}

void ReferencePages::listRowsOpenNothing() {
    QFETCH(int, index);
    QFETCH(QString, list);
    Fixture f;
    f.start();
    QVERIFY(openEntry(f, index));
    const QString screen = f.currentClass();
    const QString title = f.title();
    QVERIFY(f.tapRow(list, 1));
    QCOMPARE(f.currentClass(), screen);
    QCOMPARE(f.title(), title);
    QCOMPARE(f.depth(), 3);
}

void ReferencePages::statisticsButtonOpensTheFuelStatistics_data() {
    QTest::addColumn<QString>("address");
    QTest::newRow("set") << "https://statistics.example/fuels";
    QTest::newRow("not set") << "";
}

void ReferencePages::statisticsButtonOpensTheFuelStatistics() {
    QFETCH(QString, address);
    Fixture::Options options;
    options.settings.insert("fuelStatsUrl", address);
    Fixture f(options);
    f.start();
    QVERIFY(openEntry(f, 14));
    FLUMORA_TAP(f, "button2");
    if (address.isEmpty()) {
        QVERIFY(f.launcher.opened.isEmpty());
    } else {
        QCOMPARE(f.launcher.opened.size(), 1);
        QCOMPARE(f.launcher.opened.first().toString(), address);
    }
    QCOMPARE(f.currentClass(), QStringLiteral("fuelBTUs"));
    QCOMPARE(pings(f, 2), (QStringList{"Home", "Fuel BTUs Chart"}));
}

void ReferencePages::whiteBackgroundPages_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("white");
    QTest::newRow("clearances") << 2 << true;
    QTest::newRow("TEPL") << 16 << true;
    QTest::newRow("codes") << 4 << false;
}

void ReferencePages::whiteBackgroundPages() {
    QFETCH(int, index);
    QFETCH(bool, white);
    Fixture f;
    f.start();
    QVERIFY(openEntry(f, index));
    QCOMPARE(f.current()->property("whiteBack").toBool(), white);
    if (index == 16)
        QVERIFY(f.find<QWidget>("myBC")->isVisible());
    if (index == 2)
        QVERIFY(f.find<QWidget>("panel")->isVisible());
}

QTEST_MAIN(ReferencePages)
#include "tst_reference_pages.moc"
