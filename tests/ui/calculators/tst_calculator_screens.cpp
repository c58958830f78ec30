/*
 * Runs the calculator menu, the fireplace picker and the calculators themselves through a Fixture,
 * typing and tapping as a user would and reading the results from the page's labels and fields.
 * Most tests are driven by rows from a _data slot, which hold inputs next to the expected text.
 * The liner and heat shield pages work out their result while text is typed, whereas the Thermix
 * page waits for its button, so the order of typing and tapping matters. Some tests also compare
 * the usage pings, which the test server collects, starting with the one for Home.
 */
#include "Pings.h"
#include "platform/controls/Toast.h"
#include "platform/controls/ToggleSwitch.h"
#include "support/Fixture.h"
#include "ui/calculators/HeatSheildCalc.h"
#include "ui/calculators/ThermixCalc.h"
#include "ui/calculators/fireplace2LinerCalc.h"
#include "ui/calculators/fireplace3LinerCalc.h"
#include "ui/calculators/fireplaceCLinerCalc.h"
#include "ui/calculators/fireplaceFLinerCalc.h"
#include "ui/calculators/fireplaceLinerCalc.h"
#include "ui/calculators/fireplaceSelector.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>

namespace {
// Walks the view's elements in their order and skips those that are not toasts. The heat shield
// test uses it to count messages as well as to read them.
QStringList toastTexts(View* view) {
    QStringList texts;
    for (int i = 0; i < view->numElements(); ++i)
        if (auto* toast = qobject_cast<Toast*>(view->elementAt(i)))
            texts << toast->findChild<QLabel*>("toastText")->text();
    return texts;
}

// push() takes the page as a template argument, so a name from a data row has to be mapped to a
// type by hand. A name not listed here opens fireplaceFLinerCalc; linerExamples() compares the
// current class afterwards, which would expose a mistyped row.
void pushLinerCalculator(Fixture& f, const QString& name) {
    if (name == "fireplaceLinerCalc")
        f.navigator().push<fireplaceLinerCalc>();
    else if (name == "fireplace2LinerCalc")
        f.navigator().push<fireplace2LinerCalc>();
    else if (name == "fireplaceCLinerCalc")
        f.navigator().push<fireplaceCLinerCalc>();
    else if (name == "fireplace3LinerCalc")
        f.navigator().push<fireplace3LinerCalc>();
    else
        f.navigator().push<fireplaceFLinerCalc>();
    Fixture::settle();
}

// If the label is not found, the result is a text with its id, so the comparison fails with a
// readable message instead of a null pointer crash.
QString label(Fixture& f, const QString& id) {
    auto* widget = f.find<QLabel>(id);
    return widget ? widget->text() : QStringLiteral("(no label %1)").arg(id);
}
} // namespace

// Every test makes its own Fixture, and for data-driven tests that happens once per row, so no
// typed text or recorded ping carries over.
class tst_calculator_screens : public QObject {
    Q_OBJECT
private slots:
    void menuButtons_data();
    void menuButtons();
    void sliderBands_data();
    void sliderBands();
    void pictureTaps_data();
    void pictureTaps();
    void openBeforeTheSliderMoved();
    void pickerPingsOnEveryCreation();
    void linerExamples_data();
    void linerExamples();
    void lettersKeepTheResultAndEmptyCountsAsZero();
    void linerOrientation_data();
    void linerOrientation();
    void linerFitsThePhone_data();
    void linerFitsThePhone();
    void heatShield_data();
    void heatShield();
    void thermix_data();
    void thermix();
    void thermixWaitsForTheTap();
};

void tst_calculator_screens::menuButtons_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("screen");
    QTest::newRow("fireplace") << "btnFireplaceCalc"
                               << "fireplaceSelector";
    QTest::newRow("gas charts") << "btnGasChart"
                                << "SingleMultiSelector";
    QTest::newRow("oil charts") << "btnOilCharts"
                                << "oilLiningCharts";
    QTest::newRow("thermix") << "btnThermix"
                             << "ThermixCalc";
    QTest::newRow("heat shield") << "btnHeatSheild"
                                 << "HeatSheildCalc";
    QTest::newRow("fan sizer") << "fanSizer"
                               << "exhaustoDesc";
}

void tst_calculator_screens::menuButtons() {
    QFETCH(QString, button);
    QFETCH(QString, screen);
    Fixture f;
    f.start();
    FLUMORA_TAP(f, "btnCalc");
    QCOMPARE(f.currentClass(), QString("calculators"));
    QCOMPARE(f.title(), QString("Handy Calculators"));
    FLUMORA_TAP(f, button);
    QCOMPARE(f.currentClass(), screen);
    // The menu opens its pages without passing any data. The depth of 3 is the start page, the
    // menu and the chosen page.
    QVERIFY(f.current()->data().isEmpty());
    QCOMPARE(f.depth(), 3);
    f.pressBack();
    QCOMPARE(f.currentClass(), QString("calculators"));
}

// The bands are 200 wide and include their lower bound: 199 is still single sided and 200 is
// double sided. Free standing starts only at 800, the far end of the scale.
void tst_calculator_screens::sliderBands_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("screen");
    QTest::newRow("0") << 0.0 << "Single Sided"
                       << "fireplaceLinerCalc";
    QTest::newRow("199") << 199.0 << "Single Sided"
                         << "fireplaceLinerCalc";
    QTest::newRow("200") << 200.0 << "Double Sided"
                         << "fireplace2LinerCalc";
    QTest::newRow("399") << 399.0 << "Double Sided"
                         << "fireplace2LinerCalc";
    QTest::newRow("400") << 400.0 << "Corner Fireplace"
                         << "fireplaceCLinerCalc";
    QTest::newRow("599") << 599.0 << "Corner Fireplace"
                         << "fireplaceCLinerCalc";
    QTest::newRow("600") << 600.0 << "Three Sided"
                         << "fireplace3LinerCalc";
    QTest::newRow("799") << 799.0 << "Three Sided"
                         << "fireplace3LinerCalc";
    // This row shows that the band is chosen from the unrounded value. Rounding first would turn
    // 799.5 into 800 and open the free standing calculator.
    QTest::newRow("799.5") << 799.5 << "Three Sided"
                           << "fireplace3LinerCalc";
    QTest::newRow("800") << 800.0 << "Free Standing"
                         << "fireplaceFLinerCalc";
}

void tst_calculator_screens::sliderBands() {
    QFETCH(double, value);
    QFETCH(QString, kind);
    QFETCH(QString, screen);
    Fixture f;
    f.start();
    f.navigator().push<fireplaceSelector>();
    Fixture::settle();
    auto* picker = qobject_cast<fireplaceSelector*>(f.current());
    auto* slider = f.find<QSlider>("slider");
    // Slide to the far end first, so that every value is a change.
    slider->setValue(slider->maximum());
    // Maps a value on the 0 to 800 scale to the slider's own integer steps. The span must be fine
    // enough for half values: with 1600 steps, 799.5 becomes step 1599 and reads back exactly,
    // while with 800 steps int() would cut it to 799.
    slider->setValue(slider->minimum() + int(value * (slider->maximum() - slider->minimum()) / 800));
    QCOMPARE(picker->sliderValue(), value);
    QCOMPARE(label(f, "lblType"), kind);
    // The row of pictures scrolls along with the slider, one pixel per unit. Scroll bars hold
    // whole numbers, so 799.5 is expected at 800 here even though the band stays three sided.
    QCOMPARE(f.find<QScrollArea>("selector")->horizontalScrollBar()->value(), qRound(value));
    FLUMORA_TAP(f, "openCalculator");
    QCOMPARE(f.currentClass(), screen);
    QCOMPARE(f.title(), QString("Fireplace Liner Calculator"));
}

void tst_calculator_screens::pictureTaps_data() {
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("screen");
    QTest::newRow("single") << "btnSingle"
                            << "fireplaceLinerCalc";
    QTest::newRow("double") << "btn2side"
                            << "fireplace2LinerCalc";
    QTest::newRow("corner") << "btnCorner"
                            << "fireplaceCLinerCalc";
    QTest::newRow("three") << "btnThree"
                           << "fireplace3LinerCalc";
    QTest::newRow("free") << "btnFree"
                          << "fireplaceFLinerCalc";
}

// A picture opens its own calculator whatever band the slider shows.
void tst_calculator_screens::pictureTaps() {
    QFETCH(QString, picture);
    QFETCH(QString, screen);
    Fixture f;
    f.start();
    f.navigator().push<fireplaceSelector>();
    Fixture::settle();
    auto* slider = f.find<QSlider>("slider");
    // The middle of the slider lies in the corner band, so in every row but "corner" the picture
    // and the slider point to different calculators.
    slider->setValue(slider->maximum() / 2);
    QCOMPARE(label(f, "lblType"), QString("Corner Fireplace"));
    FLUMORA_TAP(f, picture);
    QCOMPARE(f.currentClass(), screen);
}

// No slider change has been signalled yet at this point, so the picker needs a usable starting
// value, which is the single sided band.
void tst_calculator_screens::openBeforeTheSliderMoved() {
    Fixture f;
    f.start();
    f.navigator().push<fireplaceSelector>();
    Fixture::settle();
    FLUMORA_TAP(f, "openCalculator");
    QCOMPARE(f.currentClass(), QString("fireplaceLinerCalc"));
}

// Going back from the corner calculator builds the picker again, and that sends its ping a second
// time. The menu and the liner calculator add no name of their own to the expected list.
void tst_calculator_screens::pickerPingsOnEveryCreation() {
    Fixture f;
    f.start();
    FLUMORA_TAP(f, "btnCalc");
    FLUMORA_TAP(f, "btnFireplaceCalc");
    FLUMORA_TAP(f, "btnCorner");
    f.pressBack();
    QCOMPARE(f.currentClass(), QString("fireplaceSelector"));
    QCOMPARE(pingPages(f, 3), QStringList({"Home", "Fireplace Liner Calc", "Fireplace Liner Calc"}));
}

// The rows fit this rule: opening area divided by 10 or 12, then the smallest listed liner whose
// round area covers it. For 24x25, 600/10 = 60 needs 9 inch (63.6 square inches), while 600/12 =
// 50 just fits 8 inch (50.3). For 24x26, 624/12 = 52 no longer does.
void tst_calculator_screens::linerExamples_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QString>("at10");
    QTest::addColumn<QString>("at12");
    const QStringList wh{"px", "py"};
    const QStringList two{"px", "pxb", "py"};
    QTest::newRow("single 24x25") << "fireplaceLinerCalc" << wh << QStringList{"24", "25"} << "9 inch"
                                  << "8 inch";
    QTest::newRow("single 24x26") << "fireplaceLinerCalc" << wh << QStringList{"24", "26"} << "9 inch"
                                  << "9 inch";
    QTest::newRow("single 36x30") << "fireplaceLinerCalc" << wh << QStringList{"36", "30"} << "12 inch"
                                  << "11 inch";
    // 16 inch is the largest liner offered, with about 201.06 square inches. 2015/10 = 201.5 is
    // just above that and gives Custom Liner, while 2015/12 = 167.9 fits.
    QTest::newRow("single 201.5x10") << "fireplaceLinerCalc" << wh << QStringList{"201.5", "10"} << "Custom Liner"
                                     << "16 inch";
    // Two open sides count the same face twice: 2 x 36 x 30 = 2160, which is 216 at 1:10 and 180
    // at 1:12.
    QTest::newRow("double 36x30") << "fireplace2LinerCalc" << wh << QStringList{"36", "30"} << "Custom Liner"
                                  << "16 inch";
    // The widths are added before multiplying by the height: (30 + 20) x 24 = 1200, so 120 at 1:10
    // gives 14 inch and 100 at 1:12 gives 12 inch.
    QTest::newRow("corner") << "fireplaceCLinerCalc" << two << QStringList{"30", "20", "24"} << "14 inch"
                            << "12 inch";
    // Three widths are added here: (30 + 20 + 20) x 24 = 1680, which is 168 at 1:10 and 140 at
    // 1:12.
    QTest::newRow("three sided") << "fireplace3LinerCalc" << QStringList{"px", "pxb", "pxc", "py"}
                                 << QStringList{"30", "20", "20", "24"} << "16 inch"
                                 << "14 inch";
    // All four sides are open, so both widths count twice: 2 x (30 + 20) x 24 = 2400. That is 240
    // at 1:10, too much for 16 inch, and 200 at 1:12, which still fits.
    QTest::newRow("free standing") << "fireplaceFLinerCalc" << two << QStringList{"30", "20", "24"} << "Custom Liner"
                                   << "16 inch";
}

// Types the opening at 1:10, then flips the switch to 1:12 and back.
void tst_calculator_screens::linerExamples() {
    QFETCH(QString, screen);
    QFETCH(QStringList, ids);
    QFETCH(QStringList, typed);
    QFETCH(QString, at10);
    QFETCH(QString, at12);
    Fixture f;
    f.start();
    pushLinerCalculator(f, screen);
    QCOMPARE(f.currentClass(), screen);
    auto* toggle = f.find<ToggleSwitch>("tglRatiop");
    QVERIFY(toggle->isOn());
    QCOMPARE(toggle->currentText(), QString("1:10"));
    for (int i = 0; i < ids.size(); ++i)
        QVERIFY(f.type(ids[i], typed[i]));
    // Calculate has not been tapped yet, so the result must already follow the typing. The tap at
    // the end has to confirm the same size and not change it.
    QCOMPARE(label(f, "lblSizep"), at10);
    FLUMORA_TAP(f, "tglRatiop");
    QCOMPARE(toggle->currentText(), QString("1:12"));
    QCOMPARE(label(f, "lblSizep"), at12);
    FLUMORA_TAP(f, "tglRatiop");
    QCOMPARE(label(f, "lblSizep"), at10);
    FLUMORA_TAP(f, "btnCalcp");
    QCOMPARE(label(f, "lblSizep"), at10);
}

void tst_calculator_screens::lettersKeepTheResultAndEmptyCountsAsZero() {
    Fixture f;
    f.start();
    pushLinerCalculator(f, "fireplaceLinerCalc");
    // With the width still empty the area is 0, which gives the smallest liner, 8 inch, and not an
    // error or a blank label.
    QVERIFY(f.type("py", "30"));
    QCOMPARE(label(f, "lblSizep"), QString("8 inch"));
    QVERIFY(f.type("px", "36"));
    QCOMPARE(label(f, "lblSizep"), QString("12 inch"));
    // type() adds to what the field holds, so the text becomes "36x". That is no number, and the
    // last good result stays, even after Calculate.
    QVERIFY(f.type("px", "x"));
    QCOMPARE(f.find<QLineEdit>("px")->text(), QString("36x"));
    QCOMPARE(label(f, "lblSizep"), QString("12 inch"));
    FLUMORA_TAP(f, "btnCalcp");
    QCOMPARE(label(f, "lblSizep"), QString("12 inch"));
    // An empty field is treated differently from letters: it counts as 0, so the result drops back
    // to 8 inch instead of staying at 12.
    QVERIFY(f.clearText("px"));
    QCOMPARE(label(f, "lblSizep"), QString("8 inch"));
    QVERIFY(f.type("px", "50"));
    QCOMPARE(label(f, "lblSizep"), QString("14 inch"));
    // "50," is not accepted as a number either, so the 14 inch from 50 x 30 / 10 = 150 remains.
    QVERIFY(f.type("px", ","));
    QCOMPARE(label(f, "lblSizep"), QString("14 inch"));
}

// The double sided page names its first input "A:" in portrait but "Width (in):" in landscape; the
// single sided page uses the same caption both ways.
void tst_calculator_screens::linerOrientation_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("portraitWidthCaption");
    QTest::newRow("single") << "fireplaceLinerCalc"
                            << "Width (in):";
    QTest::newRow("double") << "fireplace2LinerCalc"
                            << "A:";
}

// The phone window is portrait; turned to landscape the screen follows, keeping what was typed.
void tst_calculator_screens::linerOrientation() {
    QFETCH(QString, screen);
    QFETCH(QString, portraitWidthCaption);
    Fixture f;
    f.start();
    pushLinerCalculator(f, screen);
    QCOMPARE(f.current()->currentState(), QString("portrait"));
    QVERIFY(f.type("px", "36"));
    QVERIFY(f.type("py", "30"));
    // Taken before the window is turned, so the later comparison shows that the result survives
    // the change of layout.
    const QString result = label(f, "lblSizep");
    // Collects the label texts afresh on every call, because the captions change with the
    // orientation.
    auto captions = [&f] {
        QStringList texts;
        for (auto* l : f.current()->findChildren<QLabel*>())
            texts << l->text();
        return texts;
    };
    QVERIFY(captions().contains(portraitWidthCaption));
    f.app().window().resize(800, 480);
    Fixture::settle();
    QCOMPARE(f.current()->currentState(), QString("landscape"));
    QVERIFY(captions().contains(QString("Width (in):")));
    QVERIFY(captions().contains(QString("Height (in):")));
    QCOMPARE(f.find<QLineEdit>("px")->text(), QString("36"));
    QCOMPARE(label(f, "lblSizep"), result);
    f.app().window().resize(480, 800);
    Fixture::settle();
    QCOMPARE(f.current()->currentState(), QString("portrait"));
    QVERIFY(captions().contains(portraitWidthCaption));
}

// Crosses five calculators with three window sizes, one of them landscape, which makes 15 rows.
void tst_calculator_screens::linerFitsThePhone_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QSize>("window");
    for (const char* screen : {"fireplaceLinerCalc", "fireplace2LinerCalc", "fireplaceCLinerCalc",
                               "fireplace3LinerCalc", "fireplaceFLinerCalc"})
        for (const QSize size : {QSize(360, 640), QSize(640, 360), QSize(480, 800)})
            QTest::addRow("%s, %d x %d", screen, size.width(), size.height()) << QString(screen) << size;
}

// Inputs, the ratio switch, Calculate and the result stand inside the window's width, so the
// calculator is used without sideways scrolling.
void tst_calculator_screens::linerFitsThePhone() {
    QFETCH(QString, screen);
    QFETCH(QSize, window);
    Fixture f;
    f.start();
    // The window gets its size before the calculator is pushed, so the page is built for that
    // width from the start.
    f.app().window().resize(window);
    Fixture::settle();
    pushLinerCalculator(f, screen);
    QVERIFY(f.type("px", "36"));
    QVERIFY(f.type("py", "30"));
    Fixture::settle();
    QWidget* top = &f.app().window();
    // The calculators do not share all of these inputs; an id that a page lacks is skipped and
    // does not fail the row.
    for (const char* id : {"px", "pxb", "pxc", "py", "tglRatiop", "btnCalcp", "lblSizep", "picture"}) {
        QWidget* control = f.find(id);
        if (!control)
            continue;
        // Positions are mapped to the window because a control's own position is relative to its
        // parent. QRect::right() is left + width - 1, so a control that fills a 360 wide window
        // ends at 359 and still passes.
        const QRect box(control->mapTo(top, QPoint(0, 0)), control->size());
        QVERIFY2(box.left() >= 0 && box.right() < window.width(), id);
    }
    auto* page = f.current()->findChild<QScrollArea*>();
    QVERIFY(page);
    // A maximum of 0 means the scroll area has nothing hidden to the side, which also covers
    // widgets not in the list above.
    QCOMPARE(page->horizontalScrollBar()->maximum(), 0);
}

// The rows fit 2 x (px + py) x h divided by a fixed area per bucket and rounded up: 2 x 20 x 20 =
// 800 gives 2.34 and so 3 buckets, while 2 x 41 x 25 = 2050 gives exactly 6 and is not raised to
// 7.
void tst_calculator_screens::heatShield_data() {
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QString>("buckets");
    QTest::addColumn<QString>("lastToast");
    QTest::newRow("2.34 rounds up") << QStringList{"8", "12", "20"} << "3 Buckets"
                                    << "";
    QTest::newRow("whole quotient") << QStringList{"20.5", "20.5", "25"} << "6 Buckets"
                                    << "";
    QTest::newRow("one bucket") << QStringList{"1", "1", "1"} << "1 Buckets"
                                << "";
    // Rounding goes towards the larger number for negative input too, so -2.34 becomes -2 and not
    // -3.
    QTest::newRow("negative sides") << QStringList{"-8", "-12", "20"} << "-2 Buckets"
                                    << "";
    // After "2" the form is complete and gives 80 against 800 in the first row, so 0.23 rounds up
    // to 1. The "x" then raises the letters message and leaves that result in place.
    QTest::newRow("letters") << QStringList{"8", "12", "2x"} << "1 Buckets"
                             << "Numbers Only Please";
}

// The inputs are filled h, px, py; while any is empty each keystroke asks for all numbers.
void tst_calculator_screens::heatShield() {
    QFETCH(QStringList, typed);
    QFETCH(QString, buckets);
    QFETCH(QString, lastToast);
    Fixture f;
    f.start();
    f.navigator().push<HeatSheildCalc>();
    Fixture::settle();
    // The height is typed last, so each keystroke in px and py meets an incomplete form.
    QVERIFY(f.type("px", typed[0]));
    QVERIFY(f.type("py", typed[1]));
    QVERIFY(f.type("h", typed[2]));
    // A newer toast stands under an older one, so only the set of messages is compared.
    QStringList toasts = toastTexts(f.current());
    // One message is expected per character of the two sides: "8" and "12" give 1 + 2 = 3, "-8"
    // and "-12" give 5. Keystrokes in h add none of these, since the other fields are filled by
    // then.
    QStringList expected(typed[0].size() + typed[1].size(), "Please enter all numbers");
    if (!lastToast.isEmpty())
        expected << lastToast;
    toasts.sort();
    expected.sort();
    QCOMPARE(toasts, expected);
    QCOMPARE(label(f, "lblBuckets"), buckets);
    FLUMORA_TAP(f, "btnCalcp");
    QCOMPARE(label(f, "lblBuckets"), buckets);
    // One ping belongs to opening the page; typing and tapping Calculate add no further name.
    QCOMPARE(pingPages(f, 2), QStringList({"Home", "Heat Sheild Calc"}));
}

// The rows fit the flue area less the round liner, times the length. 8 x 12 = 96 less 28.3 for a 6
// inch liner leaves 67.7, which over a length of 20 comes to 2.89 and is rounded up to 3.
void tst_calculator_screens::thermix_data() {
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QString>("total");
    QTest::newRow("2.89 rounds up") << QStringList{"8", "12", "6", "20"} << "3";
    // A number at the start of the length is enough, and the text after it is ignored. A length
    // with no leading number gives the message instead.
    QTest::newRow("length in feet") << QStringList{"8", "12", "6", "20ft"} << "3";
    // An 8 inch liner covers about 50.3, more than the 6 x 6 = 36 of the flue. The space left is
    // negative, and the total is held at 0.
    QTest::newRow("liner larger") << QStringList{"6", "6", "8", "10"} << "0";
    QTest::newRow("length empty") << QStringList{"8", "12", "6", ""} << "Numbers Only!";
    QTest::newRow("length letters") << QStringList{"8", "12", "6", "ft"} << "Numbers Only!";
}

void tst_calculator_screens::thermix() {
    QFETCH(QStringList, typed);
    QFETCH(QString, total);
    Fixture f;
    f.start();
    f.navigator().push<ThermixCalc>();
    Fixture::settle();
    // The ids stand in the same order as the values in each row. For an empty value type() enters
    // nothing and the field stays blank.
    const QStringList ids{"txt_height", "txt_width", "txt_Diameter", "txt_Length"};
    for (int i = 0; i < ids.size(); ++i)
        QVERIFY(f.type(ids[i], typed[i]));
    FLUMORA_TAP(f, "myBtn");
    QCOMPARE(f.find<QLineEdit>("total_txt")->text(), total);
    // The field keeps what was typed, so "20ft" is read as 20 without being rewritten.
    QCOMPARE(f.find<QLineEdit>("txt_Length")->text(), typed[3]);
    QCOMPARE(pingPages(f, 2), QStringList({"Home", "Thermix Calc"}));
}

// All four fields are filled before the first check, so an empty total shows that typing alone
// does not calculate.
void tst_calculator_screens::thermixWaitsForTheTap() {
    Fixture f;
    f.start();
    f.navigator().push<ThermixCalc>();
    Fixture::settle();
    for (const char* id : {"txt_height", "txt_width", "txt_Diameter", "txt_Length"})
        QVERIFY(f.type(id, "8"));
    QCOMPARE(f.find<QLineEdit>("total_txt")->text(), QString());
    FLUMORA_TAP(f, "myBtn");
    QCOMPARE(f.find<QLineEdit>("total_txt")->text(), QString("1"));
    // This makes the length 80. By the proportions of the rows above that would come to 2.34 and
    // so 3, which means the unchanged 1 shows that an old total stays until the next tap.
    QVERIFY(f.type("txt_Length", "0"));
    QCOMPARE(f.find<QLineEdit>("total_txt")->text(), QString("1"));
}

// Supplies main() for this test program; the include below brings in the moc output for the class
// declared above.
QTEST_MAIN(tst_calculator_screens)
#include "tst_calculator_screens.moc"
