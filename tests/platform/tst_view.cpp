#include "platform/view/Style.h"
#include "platform/view/ViewChrome.h"
#include "support/Fixture.h"

#include <QLabel>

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
    void textLooksComeFromTheStyleSheet_data();
    void textLooksComeFromTheStyleSheet();
};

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

void ViewTest::textLooksComeFromTheStyleSheet_data() {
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

void ViewTest::textLooksComeFromTheStyleSheet() {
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

QTEST_MAIN(ViewTest)
#include "tst_view.moc"
