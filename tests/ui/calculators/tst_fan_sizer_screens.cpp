/*
 * Drives the fireplace fan pages by taps and list picks and checks the verdict on a flue: its own
 * area against the area the opening needs. The expected sentences are built from those two numbers
 * by largeEnough() and tooSmall(), so data rows state areas only. The verdict is read with
 * sizeShown() after a tap on btnCalc, since picking from the lists alone must not change it. Each
 * test starts a fresh Fixture, so no pick carries over to the next.
 */
#include "Pings.h"
#include "platform/controls/DropDownList.h"
#include "support/Fixture.h"
#include "ui/calculators/exaustoCalc.h"
#include "ui/calculators/exhaustoDesc.h"

#include <QLabel>
#include <QPushButton>

namespace {
// The label is compared whole, so this wording has to match the page's to the letter.
QString largeEnough(int area, int needed) {
    return QStringLiteral("Flue large enough for this opening: %1 sq in., %2 sq in. needed.").arg(area).arg(needed);
}

// Each arg() call fills the lowest place marker still open, so the area has to be passed before
// the needed area.
QString tooSmall(int area, int needed) {
    return QStringLiteral("Flue too small: %1 sq in., %2 sq in. needed. A chimney fan is advised.")
        .arg(area)
        .arg(needed);
}

// Call this only with the calculator page open, as the label is used without a null check.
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
    const QString readMe = f.find<QLabel>("txtReadMe")->text();
    for (const char* rule : {"one tenth", "64 sq in.", "one eighth"})
        QVERIFY2(readMe.contains(QString::fromUtf8(rule)), rule);
    QVERIFY(f.find<QLabel>("lblSources")->text().startsWith(QString::fromUtf8("Sources: Lake Forest IL code §9-118")));
    QVERIFY(!f.find<QWidget>("button1"));
    QVERIFY(!f.find<QWidget>("visitus"));
    f.pressMenu();
    QVERIFY(!f.find<QWidget>("btnMainMenu"));
    // This btnCalc is the one on the read-me page and leads to the calculator; the first tap of
    // the test used the same id on the home page.
    FLUMORA_TAP(f, "btnCalc");
    QCOMPARE(f.currentClass(), QString("exaustoCalc"));
    QCOMPARE(f.title(), QString("Wood Fireplace Calculator"));
    FLUMORA_TAP(f, "visitus");
    QCOMPARE(f.currentClass(), QString("exhaustoDesc"));
    // btnBack goes to the calculators page, not to exaustoCalc, from which exhaustoDesc was
    // opened.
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
    // Comparing the whole list also shows that one tap opens the address just once.
    QCOMPARE(f.launcher.opened, QList<QUrl>{QUrl("http://fans.example/sizer")});
    QCOMPARE(f.currentClass(), QString("exhaustoDesc"));
}

void tst_fan_sizer_screens::flueSizesLookUpTheirKey_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("shown");
    // The 601 - 900 sq.in. opening needs 900 / 10 = 90 sq in.; each flue is judged by its own area
    // (13 x 13: 99 sq in., not the 127 of the row it shares).
    const QList<QPair<const char*, QString>> rows{
        {"4.5 x 8.5", tooSmall(23, 90)},    {"4.5 x 13", tooSmall(34, 90)},    {"8 x 8", tooSmall(42, 90)},
        {"8.5 x 8.5", tooSmall(41, 90)},    {"8 x 12", tooSmall(67, 90)},      {"8.5 x 13", tooSmall(70, 90)},
        {"8.5 x 18", largeEnough(102, 90)}, {"12 x 12", largeEnough(102, 90)}, {"12 x 16", largeEnough(131, 90)},
        {"13 x 13", largeEnough(99, 90)},   {"13 x 18", largeEnough(156, 90)}, {"16 x 16", largeEnough(181, 90)},
        {"16 x 20", largeEnough(222, 90)},  {"18 x 18", largeEnough(233, 90)}, {"20 x 20", largeEnough(298, 90)},
        {"20 x 24", largeEnough(335, 90)},  {"24 x 24", largeEnough(431, 90)},
    };
    // The position in the list is the row that gets picked, so the entries must stand in the order
    // of the page's flue list. Their names double as the labels expected there.
    for (int i = 0; i < rows.size(); ++i)
        QTest::newRow(rows[i].first) << i << rows[i].second;
}

void tst_fan_sizer_screens::flueSizesLookUpTheirKey() {
    QFETCH(int, row);
    QFETCH(QString, shown);
    Fixture f;
    f.start();
    f.navigator().push<exaustoCalc>();
    Fixture::settle();
    QVERIFY(f.pickRow("fs", row));
    // Makes sure the pick landed on the flue the row is named after, before its area is judged.
    QCOMPARE(f.find<DropDownList>("fs")->selectedItem()->value("label").toString(),
             QString::fromUtf8(QTest::currentDataTag()));
    QVERIFY(f.pickRow("os", 2));
    FLUMORA_TAP(f, "btnCalc");
    QCOMPARE(sizeShown(f), shown);
}

void tst_fan_sizer_screens::eightCellsOfOneRow() {
    Fixture f;
    f.start();
    f.navigator().push<exaustoCalc>();
    Fixture::settle();
    QVERIFY(f.pickRow("fs", 9));
    QCOMPARE(f.find<DropDownList>("fs")->selectedItem()->value("label").toString(), QString("13 x 13"));
    // The area appears as soon as the flue is picked, before any tap on btnCalc.
    QCOMPARE(f.find<QLabel>("lblArea")->text(), QString("Inside area: 99 sq in."));
    // Blanks count in these labels: the second has two of them after 401.
    const QStringList labels{"< 400 sq.in.",       "401  - 600 sq.in.",  "601 - 900 sq.in.",   "901 - 1200 sq.in.",
                             "1201 - 1500 sq.in.", "1501 - 2000 sq.in.", "2001 - 2500 sq.in.", "2501 - 3300 sq.in."};
    // One tenth of each range's top, but never less than 64 sq in.
    const QStringList shown{largeEnough(99, 64), largeEnough(99, 64), largeEnough(99, 90), tooSmall(99, 120),
                            tooSmall(99, 150),   tooSmall(99, 200),   tooSmall(99, 250),   tooSmall(99, 330)};
    // The flue stays picked while the opening grows. 400 / 10 = 40 and 600 / 10 = 60 are raised to
    // 64, 900 / 10 = 90 still fits into 99, and 1200 / 10 = 120 is the first that does not.
    for (int i = 0; i < labels.size(); ++i) {
        QVERIFY(f.pickRow("os", i));
        QCOMPARE(f.find<DropDownList>("os")->selectedItem()->value("label").toString(), labels[i]);
        FLUMORA_TAP(f, "btnCalc");
        QCOMPARE(sizeShown(f), shown[i]);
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
    QCOMPARE(first, largeEnough(431, 64));
    // Both picks go to the other end of their lists, so a verdict worked out too early would show:
    // 431 against 64 would turn into 23 against 3300 / 10 = 330.
    QVERIFY(f.pickRow("os", 7));
    QVERIFY(f.pickRow("fs", 0));
    QCOMPARE(sizeShown(f), first);
    FLUMORA_TAP(f, "btnCalc");
    QCOMPARE(sizeShown(f), tooSmall(23, 330));
}

void tst_fan_sizer_screens::calculateWithoutChoicesDoesNothing() {
    Fixture f;
    f.start();
    f.navigator().push<exaustoCalc>();
    Fixture::settle();
    FLUMORA_TAP(f, "btnCalc");
    // A null QString equals an empty one, so this asks for a label without text.
    QCOMPARE(sizeShown(f), QString());
    // A flue alone is not enough either; the opening is still not chosen.
    QVERIFY(f.pickRow("fs", 3));
    FLUMORA_TAP(f, "btnCalc");
    QCOMPARE(sizeShown(f), QString());
}

QTEST_MAIN(tst_fan_sizer_screens)
#include "tst_fan_sizer_screens.moc"
