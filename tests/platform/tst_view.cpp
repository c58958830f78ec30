#include "platform/view/Style.h"
#include "platform/view/ViewChrome.h"
#include "support/Fixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {
class Turning : public View {
public:
    Turning() { declareOrientationStates("portrait"); }
    QStringList built;
    QStringList entered;

protected:
    void buildState(const QString& state) override {
        built << state;
        auto* label = new QLabel(state);
        label->setObjectName(state + "Group");
        addElement(label, Placement::Free);
    }
    void enterState(const QString& state) override { entered << state; }
};
} // namespace

class ViewTest : public QObject {
    Q_OBJECT
private slots:
    void elementsStackInListOrder();
    void freeElementsKeepTheirGeometry();
    void removedElementLeavesTheList();
    void orientationGroupsAreBuiltOnceAndKept();
    void setDataUpdatesTheStackEntry();
    void longTitleStepsDownUntilItFits_data();
    void longTitleStepsDownUntilItFits();
    void textLooksSetSizeWeightAndColour_data();
    void textLooksSetSizeWeightAndColour();
    void buttonsDrawTheirRole_data();
    void buttonsDrawTheirRole();
    void inputsAreWhiteWithAFocusRing();
    void aTapAnywhereOnACheckRowSetsIt_data();
    void aTapAnywhereOnACheckRowSetsIt();
};

namespace {
enum class Kind { Ordinary, Primary, Destructive, Compact };

// The colour the user sees at a point of a control as it is drawn on screen.
QColor shownAt(QWidget* control, QPoint point) {
    return control->grab().toImage().pixelColor(point);
}
} // namespace

void ViewTest::elementsStackInListOrder() {
    Fixture f;
    f.start();
    View* view = f.current();
    const int base = view->numElements();
    auto* a = new QLabel("a");
    a->setObjectName("a");
    auto* b = new QLabel("b");
    b->setObjectName("b");
    view->addElement(a, View::Placement::Free);
    view->addElementAt(b, base, View::Placement::Free);
    QCOMPARE(view->elementAt(base), b);
    QCOMPARE(view->elementAt(base + 1), a);
    // The last element of the list is drawn on top.
    QCOMPARE(view->body()->children().indexOf(a) > view->body()->children().indexOf(b), true);
    QCOMPARE(f.elementNames().mid(base), QStringList({"b", "a"}));
}

void ViewTest::freeElementsKeepTheirGeometry() {
    Fixture f;
    f.start();
    View* view = f.current();
    auto* box = new QLabel("box");
    box->setGeometry(95, 560, 290, 80);
    view->addElement(box, View::Placement::Free);
    f.app().window().resize(480, 900);
    Fixture::settle();
    QCOMPARE(box->geometry(), QRect(95, 560, 290, 80));
    QCOMPARE(view->elementAt(0)->geometry(), view->body()->rect());
}

void ViewTest::removedElementLeavesTheList() {
    Fixture f;
    f.start();
    View* view = f.current();
    const int base = view->numElements();
    auto* a = new QLabel("a");
    view->addElement(a);
    view->removeElementAt(base);
    QCOMPARE(view->numElements(), base);
    view->removeElementAt(99);
    QCOMPARE(view->numElements(), base);
}

void ViewTest::orientationGroupsAreBuiltOnceAndKept() {
    Fixture f;
    f.start();
    f.navigator().push<Turning>();
    auto* view = static_cast<Turning*>(f.current());
    QCOMPARE(view->currentState(), QStringLiteral("portrait"));
    f.app().window().resize(800, 480);
    Fixture::settle();
    QCOMPARE(view->currentState(), QStringLiteral("landscape"));
    f.app().window().resize(480, 800);
    Fixture::settle();
    f.app().window().resize(800, 480);
    Fixture::settle();
    QCOMPARE(view->built, QStringList({"portrait", "landscape"}));
    QCOMPARE(view->entered, QStringList({"portrait", "landscape", "portrait", "landscape"}));
    QVERIFY(f.find<QLabel>("portraitGroup"));
    QVERIFY(f.find<QLabel>("landscapeGroup"));
}

void ViewTest::setDataUpdatesTheStackEntry() {
    Fixture f;
    f.start();
    f.navigator().push<View>(Record{{"n", 1}});
    f.current()->setData({{"n", 2}});
    QVERIFY(f.chooseMenuItem("btnAbout") == false); // a bare view has no menu
    f.navigator().push<View>();
    f.pressBack();
    QCOMPARE(f.current()->data().value("n").toInt(), 2);
}

void ViewTest::longTitleStepsDownUntilItFits_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("smaller");
    QTest::newRow("short, narrow") << "Detail" << 360 << false;
    QTest::newRow("two lines, narrow") << "Levels of Inspection" << 360 << false;
    QTest::newRow("three lines, narrow") << "Troubleshooting a Chimney That Smokes Into the Room" << 360 << true;
    QTest::newRow("three lines, wide") << "Troubleshooting a Chimney That Smokes Into the Room" << 800 << false;
}

// A long title wraps, and steps down in size when two lines are not enough; it is never cut.
void ViewTest::longTitleStepsDownUntilItFits() {
    QFETCH(QString, title);
    QFETCH(int, width);
    QFETCH(bool, smaller);
    Fixture f;
    f.start();
    f.app().window().resize(width, 640);
    f.navigator().push<View>();
    Fixture::settle();
    View* view = f.current();
    view->chrome()->addNavigationButton("button1", "Back", "icons/chrome/back.png", [] {});
    view->chrome()->addActionButton("visitus", "Menu", "icons/chrome/more.png", [] {});
    view->setTitle(title);
    Fixture::settle();
    auto* label = view->chrome()->findChild<QLabel*>("viewTitle");
    QCOMPARE(QFontInfo(label->font()).pixelSize() < 20, smaller);
    QVERIFY(label->heightForWidth(label->width()) <= label->height());
    const QRect needed =
        label->fontMetrics().boundingRect(QRect(0, 0, label->contentsRect().width(), 1000), Qt::TextWordWrap, title);
    QVERIFY(needed.width() <= label->contentsRect().width());
}

void ViewTest::textLooksSetSizeWeightAndColour_data() {
    QTest::addColumn<TextLook>("look");
    QTest::addColumn<bool>("shownFirst");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QString>("colour");
    QTest::newRow("body") << TextLook::Body << false << 18 << false << QString::fromLatin1(Palette::text);
    QTest::newRow("secondary") << TextLook::Secondary << false << 14 << false
                               << QString::fromLatin1(Palette::secondaryText);
    QTest::newRow("heading") << TextLook::Heading << false << 22 << true << QString::fromLatin1(Palette::text);
    QTest::newRow("reason") << TextLook::Reason << false << 16 << false << QString::fromLatin1(Palette::secondaryText);
    QTest::newRow("card title") << TextLook::CardTitle << false << 20 << true << QString::fromLatin1(Palette::text);
    QTest::newRow("fine") << TextLook::Fine << false << 12 << false << QString::fromLatin1(Palette::text);
    // A label already on screen takes its new look at once.
    QTest::newRow("heading once shown") << TextLook::Heading << true << 22 << true
                                        << QString::fromLatin1(Palette::text);
    QTest::newRow("body once shown") << TextLook::Body << true << 18 << false << QString::fromLatin1(Palette::text);
}

void ViewTest::textLooksSetSizeWeightAndColour() {
    QFETCH(TextLook, look);
    QFETCH(bool, shownFirst);
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);
    QFETCH(QString, colour);
    Fixture f;
    f.start();
    auto* label = new QLabel(QStringLiteral("Flue"));
    if (shownFirst) {
        setTextLook(label, TextLook::Fine);
        f.current()->addElement(label);
        Fixture::settle();
    }
    setTextLook(label, look);
    if (!shownFirst)
        f.current()->addElement(label);
    Fixture::settle();
    QCOMPARE(label->font().pixelSize(), pixelSize);
    QCOMPARE(label->font().bold(), bold);
    QCOMPARE(label->palette().color(QPalette::WindowText).name(), colour.toLower());
}

void ViewTest::buttonsDrawTheirRole_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("down");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QString>("fill");
    QTest::newRow("ordinary") << Kind::Ordinary << true << false << 58 << 18 << false << Palette::ordinary;
    QTest::newRow("ordinary pressed") << Kind::Ordinary << true << true << 58 << 18 << false << "#D2CCC3";
    QTest::newRow("ordinary disabled") << Kind::Ordinary << false << false << 58 << 18 << false
                                       << Palette::alternateRow;
    QTest::newRow("primary") << Kind::Primary << true << false << 56 << 18 << false << Palette::primary;
    QTest::newRow("primary disabled") << Kind::Primary << false << false << 56 << 18 << false << Palette::alternateRow;
    QTest::newRow("destructive") << Kind::Destructive << true << false << 56 << 18 << true << Palette::destructive;
    QTest::newRow("compact") << Kind::Compact << true << false << 58 << 16 << false << Palette::ordinary;
}

void ViewTest::buttonsDrawTheirRole() {
    QFETCH(Kind, kind);
    QFETCH(bool, enabled);
    QFETCH(bool, down);
    QFETCH(int, height);
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);
    QFETCH(QString, fill);
    Fixture f;
    f.start();
    auto* button = new QPushButton(QStringLiteral("Save"));
    f.current()->addElement(button, View::Placement::Free);
    Fixture::settle();
    // A role given once the button is on screen changes its look and size at once.
    if (kind == Kind::Primary)
        makePrimary(button);
    else if (kind == Kind::Destructive)
        makeDestructive(button);
    else if (kind == Kind::Compact)
        makeCompact(button);
    button->setEnabled(enabled);
    button->setDown(down);
    button->resize(button->sizeHint());
    Fixture::settle();
    QCOMPARE(button->height(), height);
    QCOMPARE(button->font().pixelSize(), pixelSize);
    QCOMPARE(button->font().bold(), bold);
    QCOMPARE(shownAt(button, QPoint(button->width() / 2, 4)).name(), fill.toLower());
}

void ViewTest::inputsAreWhiteWithAFocusRing() {
    Fixture f;
    f.start();
    auto* input = new QLineEdit;
    auto* other = new QLineEdit;
    f.current()->addElement(input, View::Placement::Free);
    f.current()->addElement(other, View::Placement::Free);
    input->resize(200, input->sizeHint().height());
    other->setGeometry(0, 100, 200, other->sizeHint().height());
    other->setFocus();
    Fixture::settle();
    QCOMPARE(input->height(), 48);
    QCOMPARE(shownAt(input, QPoint(100, 0)).name(), colourOf(Palette::ordinaryBorder).name());
    QCOMPARE(shownAt(input, QPoint(100, 4)).name(), colourOf(Palette::white).name());
    input->setFocus();
    Fixture::settle();
    QCOMPARE(shownAt(input, QPoint(100, 0)).name(), colourOf(Palette::focus).name());
    QCOMPARE(shownAt(input, QPoint(100, 1)).name(), colourOf(Palette::focus).name());
}

void ViewTest::aTapAnywhereOnACheckRowSetsIt_data() {
    QTest::addColumn<bool>("radio");
    QTest::newRow("check box") << false;
    QTest::newRow("radio button") << true;
}

void ViewTest::aTapAnywhereOnACheckRowSetsIt() {
    QFETCH(bool, radio);
    Fixture f;
    f.start();
    QAbstractButton* box = radio ? static_cast<QAbstractButton*>(new QRadioButton(QStringLiteral("Stainless")))
                                 : new QCheckBox(QStringLiteral("Drip Ledge"));
    f.current()->addElement(box, View::Placement::Free);
    box->resize(400, box->sizeHint().height());
    Fixture::settle();
    QCOMPARE(box->height(), 48);
    // Far right of the caption, where only the row is.
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(390, 24));
    QVERIFY(box->isChecked());
}

QTEST_MAIN(ViewTest)
#include "tst_view.moc"
