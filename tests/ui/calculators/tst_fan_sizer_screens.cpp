#include "Pings.h"
#include "platform/controls/DropDownList.h"
#include "support/Fixture.h"
#include "ui/calculators/exaustoCalc.h"
#include "ui/calculators/exhaustoDesc.h"

#include <QLabel>
#include <QPushButton>

namespace {
const QStringList openingTops{"40", "60", "90", "120", "150", "200", "250", "330"};

QString check(int area, int needed) {
    return area >= needed ? QStringLiteral("Flue large enough for this opening: %1 sq in., %2 sq in. needed.")
                                .arg(area)
                                .arg(needed)
                          : QStringLiteral("Flue too small: %1 sq in., %2 sq in. needed. A chimney fan is advised.")
                                .arg(area)
                                .arg(needed);
}

QString sizeShown(Fixture& f) {
    return f.find<QLabel>("lblSize")->text();
}
} // namespace

class tst_fan_sizer_screens : public QObject {
    Q_OBJECT
private slots:
    void readMe();
    void onlineSizer();
    void flueSizesLookUpTheirKey_data();
    void flueSizesLookUpTheirKey();
    void eightCellsOfOneRow();
    void listChangesWaitForCalculate();
    void calculateWithoutChoicesDoesNothing();
};

void tst_fan_sizer_screens::readMe() {
    Fixture f;
    f.start();
    FLUMORA_TAP(f, "btnCalc");
    FLUMORA_TAP(f, "fanSizer");
    QCOMPARE(f.title(), QString("Evervex Read Me"));
    QVERIFY(!f.find<QWidget>("button1"));
    QVERIFY(!f.find<QWidget>("visitus"));
    f.pressMenu();
    QVERIFY(!f.find<QWidget>("btnMainMenu"));
    FLUMORA_TAP(f, "btnCalc");
    QCOMPARE(f.currentClass(), QString("exaustoCalc"));
    QCOMPARE(f.title(), QString("Wood Fireplace Calculator"));
    FLUMORA_TAP(f, "visitus");
    QCOMPARE(f.currentClass(), QString("exhaustoDesc"));
    FLUMORA_TAP(f, "btnBack");
    QCOMPARE(f.currentClass(), QString("calculators"));
    QCOMPARE(pingPages(f, 2), QStringList({"Home", "Enervex Calc"}));
}

void tst_fan_sizer_screens::onlineSizer() {
    Fixture f;
    f.start();
    f.navigator().push<exhaustoDesc>();
    Fixture::settle();
    FLUMORA_TAP(f, "btnOnline");
    QCOMPARE(f.launcher.opened, QList<QUrl>{QUrl("http://fans.example/sizer")});
    QCOMPARE(f.currentClass(), QString("exhaustoDesc"));
}

void tst_fan_sizer_screens::flueSizesLookUpTheirKey_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("keyArea");
    const QList<int> areas{23, 34, 42, 49, 67, 76, 76, 76, 127, 127, 173, 173, 222, 222, 298, 335, 431};
    const QStringList labels{"4.5 x 8.5", "4.5 x 13", "8 x 8",   "8.5 x 8.5", "8 x 12",  "8.5 x 13",
                             "8.5 x 18",  "12 x 12",  "12 x 16", "13 x 13",   "13 x 18", "16 x 16",
                             "16 x 20",   "18 x 18",  "20 x 20", "20 x 24",   "24 x 24"};
    for (int i = 0; i < labels.size(); ++i)
        QTest::newRow(qPrintable(labels[i])) << i << areas[i];
}

// The flue sizes that share a key show that key's row, whose check uses the key's smallest area.
void tst_fan_sizer_screens::flueSizesLookUpTheirKey() {
    QFETCH(int, row);
    QFETCH(int, keyArea);
    Fixture f;
    f.start();
    f.navigator().push<exaustoCalc>();
    Fixture::settle();
    QVERIFY(f.pickRow("fs", row));
    QVERIFY(f.pickRow("os", 2));
    FLUMORA_TAP(f, "btnCalc");
    QCOMPARE(sizeShown(f), check(keyArea, 90));
}

void tst_fan_sizer_screens::eightCellsOfOneRow() {
    Fixture f;
    f.start();
    f.navigator().push<exaustoCalc>();
    Fixture::settle();
    QVERIFY(f.pickRow("fs", 9));
    QCOMPARE(f.find<DropDownList>("fs")->selectedItem()->value("label").toString(), QString("13 x 13"));
    QCOMPARE(f.find<QLabel>("lblArea")->text(), QString("Inside area: 127 sq in."));
    const QStringList labels{"< 400 sq.in.",       "401  - 600 sq.in.",  "601 - 900 sq.in.",   "901 - 1200 sq.in.",
                             "1201 - 1500 sq.in.", "1501 - 2000 sq.in.", "2001 - 2500 sq.in.", "2501 - 3300 sq.in."};
    for (int i = 0; i < openingTops.size(); ++i) {
        QVERIFY(f.pickRow("os", i));
        QCOMPARE(f.find<DropDownList>("os")->selectedItem()->value("label").toString(), labels[i]);
        FLUMORA_TAP(f, "btnCalc");
        QCOMPARE(sizeShown(f), check(127, openingTops[i].toInt()));
    }
}

void tst_fan_sizer_screens::listChangesWaitForCalculate() {
    Fixture f;
    f.start();
    f.navigator().push<exaustoCalc>();
    Fixture::settle();
    QVERIFY(f.pickRow("fs", 16));
    QVERIFY(f.pickRow("os", 0));
    FLUMORA_TAP(f, "btnCalc");
    const QString first = sizeShown(f);
    QCOMPARE(first, check(431, 40));
    QVERIFY(f.pickRow("os", 7));
    QVERIFY(f.pickRow("fs", 0));
    QCOMPARE(sizeShown(f), first);
    FLUMORA_TAP(f, "btnCalc");
    QCOMPARE(sizeShown(f), check(23, 330));
}

void tst_fan_sizer_screens::calculateWithoutChoicesDoesNothing() {
    Fixture f;
    f.start();
    f.navigator().push<exaustoCalc>();
    Fixture::settle();
    FLUMORA_TAP(f, "btnCalc");
    QCOMPARE(sizeShown(f), QString());
    QVERIFY(f.pickRow("fs", 3));
    FLUMORA_TAP(f, "btnCalc");
    QCOMPARE(sizeShown(f), QString());
}

QTEST_MAIN(tst_fan_sizer_screens)
#include "tst_fan_sizer_screens.moc"
