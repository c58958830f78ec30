/*
 * Drives the gas vent capacity calculator through its widgets and checks the text it shows. Each
 * test builds its own Fixture, starts it and opens the screen, then types, pastes, moves sliders
 * or taps the liner box and reads back the input field or the labels. Typing changes the field
 * alone; the result is worked out when a slider moves or the box is tapped, so tests of the result
 * do one of these after typing.
 */
#include "support/Fixture.h"
#include "ui/calculators/gasReduction.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>

namespace {
QString btus(Fixture& f) {
    return f.find<QLineEdit>("txtBTUS")->text();
}

QString after(Fixture& f) {
    return f.find<QLabel>("txtAfter")->text();
}

void openCalculator(Fixture& f) {
    f.navigator().push<gasReduction>();
    Fixture::settle();
}

// The text arrives as one edit through the clipboard and Ctrl+V. It goes in at the cursor or over
// the selection, so a caller that wants to replace the field's text selects all of it first.
void paste(Fixture& f, const QString& text) {
    QApplication::clipboard()->setText(text);
    auto* input = f.find<QLineEdit>("txtBTUS");
    input->setFocus();
    QTest::keyClick(input, Qt::Key_V, Qt::ControlModifier);
    Fixture::settle();
}

// Moves a slider one step at a time with the arrow keys, as a user does.
void slideTo(Fixture& f, const QString& id, int value) {
    auto* slider = f.find<QSlider>(id);
    slider->setFocus();
    // Each loop ends only when the slider reaches the value, so the value must lie within the
    // slider's range: at either end the arrow key changes nothing. A slider already at the value
    // gets no key and so triggers no new result.
    while (slider->value() < value)
        QTest::keyClick(slider, Qt::Key_Right);
    while (slider->value() > value)
        QTest::keyClick(slider, Qt::Key_Left);
    Fixture::settle();
}
} // namespace

class tst_gas_reduction : public QObject {
    Q_OBJECT
private slots:
    void thousandsRule();
    void typingHundredsReadsThousands_data();
    void typingHundredsReadsThousands();
    void workedExamples_data();
    void workedExamples();
    void editsWaitForASliderOrTheBox();
    void anyPointOfTheLinerRowTakesATap_data();
    void anyPointOfTheLinerRowTakesATap();
    void slidersShowTheirCounts();
    void labelsSpeakOfTheVentCapacity();
};

// A figure below 1000 is read as thousands: 999 becomes 999000, while 1000 and 250000 stay as
// entered.
void tst_gas_reduction::thousandsRule() {
    Fixture f;
    f.start();
    openCalculator(f);
    QCOMPARE(btus(f), QString());
    paste(f, "999");
    QCOMPARE(btus(f), QString("999000"));
    QVERIFY(f.clearText("txtBTUS"));
    QCOMPARE(btus(f), QString("0"));
    QVERIFY(f.type("txtBTUS", "7"));
    QCOMPARE(btus(f), QString("7000"));
    // The new digit extends the thousands figure: 7 and then 5 make 75, shown as 75000.
    QVERIFY(f.type("txtBTUS", "5"));
    QCOMPARE(btus(f), QString("75000"));
    f.find<QLineEdit>("txtBTUS")->selectAll();
    QVERIFY(f.type("txtBTUS", "-"));
    QCOMPARE(btus(f), QString("-"));
    QVERIFY(f.type("txtBTUS", "5"));
    QCOMPARE(btus(f), QString("-5000"));
    f.find<QLineEdit>("txtBTUS")->selectAll();
    paste(f, "1000");
    QCOMPARE(btus(f), QString("1000"));
    f.find<QLineEdit>("txtBTUS")->selectAll();
    paste(f, "250000");
    QCOMPARE(btus(f), QString("250000"));
    QCOMPARE(after(f), QString("0"));
}

void tst_gas_reduction::typingHundredsReadsThousands_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("field");
    QTest::newRow("100") << "100"
                         << "100000";
    QTest::newRow("150") << "150"
                         << "150000";
    QTest::newRow("thousands comma") << "1,"
                                     << "1,000";
    // Half a thousand, hence 500.
    QTest::newRow("fraction") << ".5"
                              << "500";
}

void tst_gas_reduction::typingHundredsReadsThousands() {
    QFETCH(QString, typed);
    QFETCH(QString, field);
    Fixture f;
    f.start();
    openCalculator(f);
    QVERIFY(f.type("txtBTUS", typed));
    QCOMPARE(btus(f), field);
}

// The shares are added up before they are taken off: 10% for each 90, 5% for each 45 and 20% for
// the liner. Two 90s, one 45 and the liner take 45% off 100000 and leave 55000.
void tst_gas_reduction::workedExamples_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("elbows90");
    QTest::addColumn<int>("elbows45");
    QTest::addColumn<bool>("liner");
    QTest::addColumn<QString>("result");
    QTest::newRow("one 90") << "100" << 1 << 0 << false << "90000";
    QTest::newRow("three 90") << "100" << 3 << 0 << false << "70000";
    QTest::newRow("two 90, one 45, liner") << "100" << 2 << 1 << true << "55000";
    QTest::newRow("150 thousand") << "150" << 1 << 1 << true << "97500";
    // 120000 less 60% is 48000 on paper. The label shows the double unrounded, so a change in the
    // order of the arithmetic can alter this text.
    QTest::newRow("120 thousand") << "120" << 4 << 0 << true << "47999.999999999985";
    // The field then reads 1,000, and with its comma it does not convert to a number.
    QTest::newRow("thousands comma") << "1," << 1 << 0 << false << "NaN";
}

void tst_gas_reduction::workedExamples() {
    QFETCH(QString, typed);
    QFETCH(int, elbows90);
    QFETCH(int, elbows45);
    QFETCH(bool, liner);
    QFETCH(QString, result);
    Fixture f;
    f.start();
    openCalculator(f);
    QVERIFY(f.type("txtBTUS", typed));
    // Every data row asks for at least one 90, so this slider moves and a result appears even
    // where the other count is 0 and no liner is chosen.
    slideTo(f, "slider90", elbows90);
    slideTo(f, "slider45", elbows45);
    if (liner)
        FLUMORA_TAP(f, "ckLiner");
    QCOMPARE(after(f), result);
    auto* view = qobject_cast<gasReduction*>(f.current());
    QCOMPARE(view->c, liner ? 0.2 : 0.0);
}

void tst_gas_reduction::editsWaitForASliderOrTheBox() {
    Fixture f;
    f.start();
    openCalculator(f);
    QVERIFY(f.type("txtBTUS", "100"));
    QCOMPARE(after(f), QString("0"));
    FLUMORA_TAP(f, "ckLiner");
    QCOMPARE(after(f), QString("80000"));
    FLUMORA_TAP(f, "ckLiner");
    QCOMPARE(after(f), QString("100000"));
    f.find<QLineEdit>("txtBTUS")->selectAll();
    QVERIFY(f.type("txtBTUS", "50"));
    QCOMPARE(btus(f), QString("50000"));
    // Still the result for 100000. The slider brings in the new figure: 50000 less twice 5% is
    // 45000.
    QCOMPARE(after(f), QString("100000"));
    slideTo(f, "slider45", 2);
    QCOMPARE(after(f), QString("45000"));
}

void tst_gas_reduction::anyPointOfTheLinerRowTakesATap_data() {
    QTest::addColumn<QSize>("window");
    QTest::addColumn<Qt::Corner>("corner");
    QTest::newRow("phone, top left") << QSize(360, 640) << Qt::TopLeftCorner;
    QTest::newRow("phone, bottom right") << QSize(360, 640) << Qt::BottomRightCorner;
    QTest::newRow("turned, top right") << QSize(800, 480) << Qt::TopRightCorner;
    QTest::newRow("turned, bottom left") << QSize(800, 480) << Qt::BottomLeftCorner;
}

void tst_gas_reduction::anyPointOfTheLinerRowTakesATap() {
    QFETCH(QSize, window);
    QFETCH(Qt::Corner, corner);
    Fixture f;
    f.start();
    f.app().window().resize(window);
    openCalculator(f);
    QVERIFY(f.type("txtBTUS", "100"));
    auto* box = f.find<QCheckBox>("ckLiner");
    QVERIFY(box->height() >= 48);
    // Two pixels in from the edges, so that each corner point lies inside the box.
    const QRect inner = box->rect().adjusted(2, 2, -2, -2);
    // In the order of Qt::Corner.
    const QPoint corners[] = {inner.topLeft(), inner.topRight(), inner.bottomLeft(), inner.bottomRight()};
    // The enum value serves as the index. A plain QCheckBox takes clicks only on its indicator and
    // text, so a corner click shows that the whole row reacts.
    QTest::mouseClick(box, Qt::LeftButton, {}, corners[corner]);
    Fixture::settle();
    QVERIFY(box->isChecked());
    QCOMPARE(after(f), QString("80000"));
}

void tst_gas_reduction::slidersShowTheirCounts() {
    Fixture f;
    f.start();
    openCalculator(f);
    slideTo(f, "slider90", 3);
    QCOMPARE(f.find<QLabel>("txt90Count")->text(), QString("3"));
    slideTo(f, "slider45", 2);
    QCOMPARE(f.find<QLabel>("txt45")->text(), QString("2"));
    slideTo(f, "slider90", 0);
    QCOMPARE(f.find<QLabel>("txt90Count")->text(), QString("0"));
    // The sliders have moved, but with an empty field there is nothing to reduce.
    QCOMPARE(after(f), QString("0"));
}

// The reductions apply to the capacity read from a chart, never to the appliance's input.
void tst_gas_reduction::labelsSpeakOfTheVentCapacity() {
    Fixture f;
    f.start();
    openCalculator(f);
    QStringList shown;
    for (QLabel* label : f.current()->findChildren<QLabel*>())
        if (label->isVisible())
            shown << label->text();
    QVERIFY(shown.contains("Vent capacity read from the chart (BTU/h):"));
    QVERIFY(shown.contains("Capacity left after the fittings and liner (BTU/h):"));
    QCOMPARE(f.find<QLabel>("lblRule")->text(), QString("The appliance's input must not exceed the reduced capacity."));
    QCOMPARE(f.find<QCheckBox>("ckLiner")->text(), QString("Corrugated metal liner (20%)"));
    QVERIFY(!shown.join(' ').contains("Appliance input"));
}

QTEST_MAIN(tst_gas_reduction)
#include "tst_gas_reduction.moc"
