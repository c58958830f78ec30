#include "ReferenceTestHelpers.h"
#include "platform/controls/ItemList.h"

#include <QFileInfo>

using namespace ReferenceTests;

class ReferencesMenu : public QObject {
    Q_OBJECT
private slots:
    void entryOpensItsScreen_data();
    void entryOpensItsScreen();
    void noRowOrOutOfRangePushesNothing();
    void everyRowHasNameDescriptionAndIcon();
    void menuSendsNoPingAndKeepsItsLayoutWhenTurned();
};

void ReferencesMenu::entryOpensItsScreen_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("title");
    QTest::newRow("0 gas charts") << 0 << "SingleMultiSelector"
                                  << "Please Select";
    QTest::newRow("1 oil charts") << 1 << "oilLiningCharts"
                                  << "Oil Lining Charts";
    QTest::newRow("2 clearances") << 2 << "clearances"
                                  << "Clearances";
    QTest::newRow("3 troubleshooter") << 3 << "MainHomeView"
                                      << "Wood Stove Trouble Shooting";
    QTest::newRow("4 codes") << 4 << "codes"
                             << "Useful Code References";
    QTest::newRow("5 levels") << 5 << "levels"
                              << "Types of Chimney Inspection (For more detail refer to NFPA 2006 14.3.1)";
    QTest::newRow("6 gauges") << 6 << "gauges"
                              << "Metal Gauge SINGLE-WALL METAL PIPE CONNECTORS";
    QTest::newRow("7 diameters") << 7 << "diameters"
                                 << "Liner Diameter Sizes and Sq In. List";
    QTest::newRow("8 alloys") << 8 << "alloys"
                              << "Stainless Steel Alloy Information";
    QTest::newRow("9 CO") << 9 << "CO"
                          << "CO Toxicity Information";
    QTest::newRow("10 appliances") << 10 << "appliances"
                                   << "Appl. Catagories";
    QTest::newRow("11 offset") << 11 << "offset"
                               << "Duratech Offset Chart with Graphics";
    QTest::newRow("12 coverages") << 12 << "coverages"
                                  << "Chemical Coverages and Application Information";
    QTest::newRow("13 ovals") << 13 << "ovals" << QString::fromUtf8("Liner Ovalizing Chart (calculated)");
    QTest::newRow("14 fuels") << 14 << "fuelBTUs"
                              << "Btus / Fuel Type";
    QTest::newRow("15 mortar") << 15 << "mortarMain"
                               << "Mortar Types";
    QTest::newRow("16 TEPL") << 16 << "TeplMain"
                             << "TEPL";
}

void ReferencesMenu::entryOpensItsScreen() {
    QFETCH(int, index);
    QFETCH(QString, screen);
    QFETCH(QString, title);
    Fixture f;
    f.start();
    QVERIFY(openEntry(f, index));
    QCOMPARE(f.currentClass(), screen);
    QCOMPARE(f.title(), title);
    QCOMPARE(f.depth(), 3);
    QVERIFY(f.current()->data().isEmpty());

    f.pressBack();
    QCOMPARE(f.currentClass(), QStringLiteral("references"));
    auto* list = f.find<ItemList>("refMainList");
    QVERIFY(list);
    QCOMPARE(list->selectedIndex(), -1);
    QVERIFY(f.tapRow("refMainList", index));
    QCOMPARE(f.currentClass(), screen);
}

void ReferencesMenu::noRowOrOutOfRangePushesNothing() {
    Fixture f;
    f.start();
    FLUMORA_TAP(f, "btnReferences");
    auto* list = f.find<ItemList>("refMainList");
    QVERIFY(list);
    for (int index : {-1, 17, 100}) {
        emit list->changed(index);
        Fixture::settle();
        QCOMPARE(f.currentClass(), QStringLiteral("references"));
        QCOMPARE(f.depth(), 2);
    }
}

void ReferencesMenu::everyRowHasNameDescriptionAndIcon() {
    Fixture f;
    f.start();
    FLUMORA_TAP(f, "btnReferences");
    auto* list = f.find<ItemList>("refMainList");
    QVERIFY(list);
    QCOMPARE(list->rows().size(), 17);
    for (const Record& row : list->rows()) {
        QVERIFY(!row.value("rName").toString().isEmpty());
        QVERIFY(!row.value("rDesc").toString().isEmpty());
        const QString icon = row.value("icon").toString();
        QVERIFY2(QFileInfo::exists(f.installPath(icon)), qPrintable(icon));
    }
}

void ReferencesMenu::menuSendsNoPingAndKeepsItsLayoutWhenTurned() {
    Fixture f;
    f.start();
    FLUMORA_TAP(f, "btnReferences");
    turn(f, true);
    QCOMPARE(f.currentClass(), QStringLiteral("references"));
    QVERIFY(f.find<ItemList>("refMainList")->isVisible());
    QVERIFY(f.chooseMenuItem("btnAbout"));
    f.pressBack();
    turn(f, false);
    QVERIFY(f.tapRow("refMainList", 5));
    QCOMPARE(pings(f, 2), (QStringList{"Home", "Levels Of Inspection"}));
}

QTEST_MAIN(ReferencesMenu)
#include "tst_references_menu.moc"
