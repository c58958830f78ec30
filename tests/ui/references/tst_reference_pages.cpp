/*
 * Checks the reference pages for their usage pings, navigation, list contents, backgrounds and
 * closing source line. Most tests open a page through the References menu and then read titles,
 * widgets and the pings the fixture's server received; the source-line test pushes page classes
 * straight onto the navigator. Slots ending in _data supply the rows for the slot of the same
 * name, which runs once per row with a fresh Fixture. Ping lists are compared whole and in arrival
 * order, so an extra ping fails a test just as a missing one does.
 */
#include "ReferenceTestHelpers.h"
#include "platform/controls/ItemList.h"
#include "platform/view/ViewChrome.h"
#include "ui/calculators/SSEInfo.h"
#include "ui/calculators/exhaustoDesc.h"
#include "ui/calculators/oilLiningCharts.h"
#include "ui/guides/DUGChimneys.h"
#include "ui/guides/DUGFix.h"
#include "ui/guides/DUGOil.h"
#include "ui/guides/FuelProblems.h"
#include "ui/guides/MainHomeView.h"
#include "ui/guides/PoorDraft.h"
#include "ui/references/CO.h"
#include "ui/references/CodeDetails.h"
#include "ui/references/CoveragesInfo.h"
#include "ui/references/alloys.h"
#include "ui/references/appliances.h"
#include "ui/references/clearances.h"
#include "ui/references/codes.h"
#include "ui/references/coverages.h"
#include "ui/references/diameters.h"
#include "ui/references/fuelBTUs.h"
#include "ui/references/gauges.h"
#include "ui/references/levels.h"
#include "ui/references/mortar/mortarDetail.h"
#include "ui/references/mortar/mortarMain.h"
#include "ui/references/offset.h"
#include "ui/references/ovals.h"
#include "ui/references/tepl/TeplMain.h"

#include <QLabel>
#include <QPushButton>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

#include <functional>

#include <cmath>

using namespace ReferenceTests;

using Opener = std::function<void(Navigator&)>;
// Test data columns store their values as QVariant, so the function type has to be known to the
// meta-type system before it can be a column.
Q_DECLARE_METATYPE(Opener)

// Each page pings once per creation: on opening, again after a screen above it is popped, and
// never when the device is turned.
class ReferencePages : public QObject {
    Q_OBJECT
private:
    // Wraps the page type in a callable, so one table can hold openers for many unrelated classes.
    // The page is pushed without a tap on any menu entry.
    template <class P> static Opener opener() {
        return [](Navigator& navigator) { navigator.push<P>(); };
    }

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
    void pagesEndWithTheirSources_data();
    void pagesEndWithTheirSources();
};

// The index is the row in the References menu. The ping is a name of its own and often differs
// from the title, so both are listed. The last column says how the test covers the page with
// another screen, to have it created again on the way back.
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
    // Going through the main menu adds a ping of its own, so this row ends with four: Home,
    // Appliance Types, Home, Appliance Types.
    QTest::newRow("appliances") << 10 << "Appl. Catagories"
                                << "Appliance Types"
                                << "main menu";
    QTest::newRow("offset") << 11 << "Duratech Offset Chart with Graphics"
                            << "Offset Chart"
                            << "about";
    // This page is covered by tapping a row of its list, which opens a detail screen. That one
    // sends no ping, so only the page's second ping is added.
    QTest::newRow("coverages") << 12 << "Chemical Coverages and Application Information"
                               << "Chemical Coverages"
                               << "row";
    QTest::newRow("ovals") << 13 << QString::fromUtf8("Liner Ovalizing Chart (calculated)") << "Liner Ovalizing"
                           << "about";
    QTest::newRow("fuels") << 14 << "Btus / Fuel Type"
                           << "Fuel BTUs Chart"
                           << "about";
    QTest::newRow("mortar") << 15 << "Mortar Types"
                            << "Mortar Types"
                            << "row";
    // With no view menu, this page cannot be covered from there, so the test takes a separate path
    // and leaves it instead.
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

    // The ping list is not read right after the turns, but every comparison further down covers
    // all pings since the start, so one sent by a turn would still fail the test.
    turn(f, true);
    turn(f, false);
    QCOMPARE(f.title(), title);
    QStringList expected{"Home", ping};
    if (recreateBy == QLatin1String("none")) {
        // No view menu and nothing above it: leaving is the only way, and the main menu pings on return.
        f.pressBack();
        // The first press returns to the References menu and the second to the main menu. Only the
        // latter adds a ping, which gives three in all.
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
        // Only the coverages and mortar rows get here, and their lists have different names, hence
        // the choice by index.
        QVERIFY(f.tapRow(index == 12 ? QStringLiteral("chemicals") : QStringLiteral("listTypes"), 0));
    }
    f.pressBack();
    // Going back makes the page ping a second time. The About path therefore ends with three
    // pings, the main menu path with four.
    expected.append(ping);
    QCOMPARE(f.title(), title);
    // The expected length is also the number of requests to wait for, so the list is not read
    // before the last ping has arrived.
    QCOMPARE(pings(f, int(expected.size())), expected);
}

// Each row names the list to tap, the class of the detail screen, its text area, the class of the
// page to return to and that page's ping.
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

// Opens the first row's detail screen, covers it with About and returns, then goes back to the
// list. The detail text must survive being covered, although the list page loses its selection
// once it is created again.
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
    // Read before About opens, so it can be compared with the text after the return.
    const QString shown = f.find<QTextBrowser>(text)->toPlainText();
    QVERIFY(f.chooseMenuItem("btnAbout"));
    f.pressBack();
    QCOMPARE(f.currentClass(), detail);
    QCOMPARE(f.find<QTextBrowser>(text)->toPlainText(), shown);
    f.pressBack();
    QCOMPARE(f.currentClass(), screen);
    QCOMPARE(f.find<ItemList>(list)->selectedIndex(), -1);
    // The second page ping comes from the list page being created again. The detail screen was
    // shown twice and must have added nothing.
    QCOMPARE(pings(f, 3), (QStringList{"Home", ping, ping}));
}

void ReferencePages::everyCodeReferenceOpensItsDetails() {
    Fixture f;
    f.start();
    QVERIFY(openEntry(f, 4));
    const QList<Record> rows = f.find<ItemList>("mainCodeList")->rows();
    // Without a lower bound an empty list would skip the loop and pass with nothing checked.
    QVERIFY(rows.size() >= 10);
    for (int i = 0; i < rows.size(); ++i) {
        QVERIFY(f.tapRow("mainCodeList", i));
        QCOMPARE(f.currentClass(), QStringLiteral("CodeDetails"));
        QCOMPARE(f.title(), QStringLiteral("Code Details"));
        // The detail screen has to receive the whole record of the tapped row, not just its name.
        QCOMPARE(f.current()->data(), rows.at(i));
        QCOMPARE(f.find<QLabel>("codeName")->text(), rows.at(i).value("sName").toString());
        // The record holds HTML and the browser returns plain text. Passing the HTML through a
        // second document turns both sides into plain text by the same rules.
        QTextDocument shown;
        shown.setHtml(rows.at(i).value("sText").toString());
        QCOMPARE(f.find<QTextBrowser>("detail")->toPlainText(), shown.toPlainText());
        // Bullet characters typed into the text are not allowed; a list has to come from markup.
        QVERIFY(!shown.toPlainText().contains(QStringLiteral("\u2022")));
        f.pressBack();
        // The loop goes on tapping by index, so the list must come back with the same rows in the
        // same order.
        QCOMPARE(f.find<ItemList>("mainCodeList")->rows(), rows);
    }
}

// Pressing the menu key must neither open a view menu nor leave the page. Back still works and
// returns to the References menu.
void ReferencePages::teplIgnoresTheMenuKey() {
    Fixture f;
    f.start();
    QVERIFY(openEntry(f, 16));
    QVERIFY(!f.find<QPushButton>("visitus"));
    QVERIFY(!f.current()->chrome()->hasViewMenu());
    f.pressMenu();
    QVERIFY(!f.current()->chrome()->isViewMenuOpen());
    QCOMPARE(f.currentClass(), QStringLiteral("TeplMain"));
    // Three screens are stacked: the main menu, the References menu and this page.
    QCOMPARE(f.depth(), 3);
    f.pressBack();
    QCOMPARE(f.currentClass(), QStringLiteral("references"));
}

// Both mortar screens have button1 in place of the view menu button, and the menu key does nothing
// on either.
void ReferencePages::mortarScreensOfferNoViewMenu() {
    Fixture f;
    f.start();
    QVERIFY(openEntry(f, 15));
    // The first pass ends by tapping a row, which opens the detail screen that the second pass
    // expects. The order of the two names therefore has to follow the navigation.
    for (const char* screen : {"mortarMain", "mortarDetail"}) {
        QCOMPARE(f.currentClass(), QString::fromLatin1(screen));
        QVERIFY(f.find<QPushButton>("button1"));
        QVERIFY(!f.find<QPushButton>("visitus"));
        f.pressMenu();
        QVERIFY(!f.current()->chrome()->isViewMenuOpen());
        if (f.currentClass() == QLatin1String("mortarMain"))
            QVERIFY(f.tapRow("listTypes", 0));
    }
    // The loop ends on the detail screen, so each tap goes back one level: first to the mortar
    // list, then to the References menu.
    FLUMORA_TAP(f, "button1");
    QCOMPARE(f.currentClass(), QStringLiteral("mortarMain"));
    FLUMORA_TAP(f, "button1");
    QCOMPARE(f.currentClass(), QStringLiteral("references"));
}

// Compares the page with a fixed table instead of repeating the formula, so a change in the
// calculation or in the rounding shows up.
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
    // The counts must agree before the loop, because it uses the row number as an index into the
    // table too.
    QCOMPARE(rows.size(), table.size());
    for (int i = 0; i < rows.size(); ++i) {
        // arg() writes a double without trailing zeros, so 5.5 becomes "5.5 in. diameter" and 8
        // becomes "8 in. diameter".
        QCOMPARE(rows[i].value("diameter").toString(), QStringLiteral("%1 in. diameter").arg(table[i].first));
        QCOMPARE(rows[i].value("area").toString(), table[i].second + QStringLiteral(" sq in."));
    }
}

// These lists only show information. Each belongs to a page whose rows have no detail screen.
void ReferencePages::listRowsOpenNothing_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("list");
    QTest::newRow("appliances") << 10 << "appList";
    QTest::newRow("diameters") << 7 << "linerSizes";
    QTest::newRow("fuels") << 14 << "fuelList";
}

// The tap itself must succeed, but class, title and depth stay as they were. The depth check would
// also catch a second copy of the same page being pushed.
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
    // The setting has to be in the options before the fixture is built from them.
    options.settings.insert("fuelStatsUrl", address);
    Fixture f(options);
    f.start();
    QVERIFY(openEntry(f, 14));
    FLUMORA_TAP(f, "button2");
    // With no address configured the tap launches nothing. With one, exactly one launch takes
    // place and the address arrives unchanged.
    if (address.isEmpty()) {
        QVERIFY(f.launcher.opened.isEmpty());
    } else {
        QCOMPARE(f.launcher.opened.size(), 1);
        QCOMPARE(f.launcher.opened.first().toString(), address);
    }
    // The statistics open outside the app, so the page stays current and sends no second ping.
    QCOMPARE(f.currentClass(), QStringLiteral("fuelBTUs"));
    QCOMPARE(pings(f, 2), (QStringList{"Home", "Fuel BTUs Chart"}));
}

// The codes row is the counterexample: it shows that onWhite() can also be false, so the two true
// rows mean something.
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
    QCOMPARE(f.onWhite(), white);
    // Besides the colour, the two white pages must each show a certain widget, and its name
    // differs per page, hence the checks by index.
    if (index == 16)
        QVERIFY(f.find<QWidget>("myBC")->isVisible());
    if (index == 2)
        QVERIFY(f.find<QWidget>("panel")->isVisible());
}

// Each row pairs an opener with a phrase that page's source line must contain, not the full line,
// so its wording may change around the phrase. Guide and calculator pages are included as well.
// Phrases such as "π × d² ÷ 4" hold characters outside ASCII, which is why the texts are built
// with fromUtf8.
void ReferencePages::pagesEndWithTheirSources_data() {
    QTest::addColumn<Opener>("open");
    QTest::addColumn<QString>("source");
    QTest::newRow("levels") << opener<levels>() << QString::fromUtf8("NFPA 211");
    QTest::newRow("alloys") << opener<alloys>() << QString::fromUtf8("ASTM A312");
    QTest::newRow("CO") << opener<CO>() << QString::fromUtf8("UL 2034");
    QTest::newRow("gauges") << opener<gauges>() << QString::fromUtf8("IRC Table M1803.3.1");
    QTest::newRow("mortarMain") << opener<mortarMain>() << QString::fromUtf8("no public table");
    QTest::newRow("mortarDetail") << opener<mortarDetail>() << QString::fromUtf8("no public table");
    QTest::newRow("coverages") << opener<coverages>() << QString::fromUtf8("no public source");
    QTest::newRow("CoveragesInfo") << opener<CoveragesInfo>() << QString::fromUtf8("no public source");
    QTest::newRow("codes") << opener<codes>() << QString::fromUtf8("IRC R1001");
    QTest::newRow("CodeDetails") << opener<CodeDetails>() << QString::fromUtf8("code section");
    QTest::newRow("clearances") << opener<clearances>() << QString::fromUtf8("IRC R1003.18");
    QTest::newRow("appliances") << opener<appliances>() << QString::fromUtf8("IFGC");
    QTest::newRow("TeplMain") << opener<TeplMain>() << QString::fromUtf8("Quadra-Fire");
    QTest::newRow("fuelBTUs") << opener<fuelBTUs>() << QString::fromUtf8("EIA");
    QTest::newRow("offset") << opener<offset>() << QString::fromUtf8("DuraTech");
    QTest::newRow("diameters") << opener<diameters>() << QString::fromUtf8("π × d² ÷ 4");
    QTest::newRow("ovals") << opener<ovals>() << QString::fromUtf8("stadium model");
    QTest::newRow("exhaustoDesc") << opener<exhaustoDesc>() << QString::fromUtf8("Lake Forest IL code §9-118");
    QTest::newRow("oilLiningCharts") << opener<oilLiningCharts>() << QString::fromUtf8("NFPA 31 annex");
    QTest::newRow("SSEInfo") << opener<SSEInfo>() << QString::fromUtf8("rating plate");
    QTest::newRow("MainHomeView") << opener<MainHomeView>() << QString::fromUtf8("stove makers");
    QTest::newRow("PoorDraft") << opener<PoorDraft>() << QString::fromUtf8("Hitzer and Drolet");
    QTest::newRow("FuelProblems") << opener<FuelProblems>() << QString::fromUtf8("University of Kentucky");
    QTest::newRow("DUGChimneys") << opener<DUGChimneys>() << QString::fromUtf8("NFPA 211");
    QTest::newRow("DUGOil") << opener<DUGOil>() << QString::fromUtf8("Beckett SF burner manual");
    QTest::newRow("DUGFix") << opener<DUGFix>() << QString::fromUtf8("Beckett SF burner manual");
}

// Every page that states a figure ends with the line naming where its figures come from.
void ReferencePages::pagesEndWithTheirSources() {
    QFETCH(Opener, open);
    QFETCH(QString, source);
    Fixture f;
    f.start();
    // The page is pushed on top of the started app. Settling afterwards gives it time to be laid
    // out before positions are compared below.
    open(f.navigator());
    Fixture::settle();
    // A guide's web view ends its document with the line.
    if (auto* web = f.app().window().findChild<QTextBrowser*>(QStringLiteral("swv"))) {
        // Here the source line is part of the document, so it must be the last text block; even an
        // empty paragraph after it would fail.
        const QString last = web->document()->lastBlock().text();
        QVERIFY2(last.startsWith(QStringLiteral("Sources: ")) && last.contains(source), qPrintable(last));
        return;
    }
    // Pages without the web view show the sources in a label. Its direct siblings share one
    // parent, so their geometries use the same coordinates and can be compared: each visible one
    // must end above the label's top edge, while hidden ones are left out.
    auto* sources = f.find<QLabel>("lblSources");
    QVERIFY(sources && sources->isVisible());
    QVERIFY2(sources->text().startsWith(QStringLiteral("Sources: ")), qPrintable(sources->text()));
    QVERIFY2(sources->text().contains(source), qPrintable(sources->text()));
    // Nothing of the page's own content stands below it.
    for (QWidget* sibling : sources->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (sibling != sources && sibling->isVisible())
            QVERIFY2(sibling->geometry().bottom() < sources->geometry().top(), qPrintable(sibling->objectName()));
}

QTEST_MAIN(ReferencePages)
#include "tst_reference_pages.moc"
