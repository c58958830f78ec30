/*
 * Drives the running app through a Fixture and reads the outcome from the live widgets, the
 * current screen and the pings that reached the fixture's server. Each test builds its own
 * Fixture, so screens, zoom and pings start afresh, and f.start() comes before anything is tapped
 * or pushed. Input goes in at three levels: taps and window resizes, zoom events sent straight to
 * a widget, and synthetic touches that must pass through gesture recognition first. Window shape
 * is the shared theme, because it decides which menu buttons and which text area are on show.
 * Expected ping lists begin with "Home", which starting the app already sends.
 */
#include "Pings.h"
#include "platform/controls/Picture.h"
#include "platform/view/Navigator.h"
#include "platform/view/ViewChrome.h"
#include "support/Fixture.h"
#include "ui/guides/DynamicLoading.h"
#include "ui/guides/PressureZones.h"
#include "ui/guides/commonLeaking.h"
#include "ui/guides/diagrams.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>

// The Diagram Library menu in both orientations and the diagram pages: zoom, texts and pings.
class Diagrams : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs a slot ending in _data with the slot of the same name without the suffix and
    // runs the latter once per row. Rename both together, or the QFETCH calls find no table.
    void menuButtonsOpenTheirPages_data();
    void menuButtonsOpenTheirPages();
    void menuShowsTheButtonsOfItsState();
    void turningOnAPageShowsTheMenuInTheNewState();
    void zoomablePagesStartAtTheirScale_data();
    void zoomablePagesStartAtTheirScale();
    void zoomCompoundsWithoutBounds_data();
    void zoomCompoundsWithoutBounds();
    void unequalFactorsStretchThePicture();
    void pinchOffThePictureDoesNotZoom();
    void leavingForAboutAndBackStartsAgain();
    void pinchThroughTheGestureFramework();
    void dynamicLoadingWritesTheTextOfTheDisplayShape();
    void dynamicLoadingPingsOnEveryActivation();
    void pressureZonesKeepsItsText();

private:
    // Settles after resizing because callers check states, visibility and sizes straight after
    // this call.
    static void setWindow(Fixture& f, const QSize& size) {
        f.app().window().resize(size);
        Fixture::settle();
    }
    // Delivers a zoom step directly to target, past touch input and gesture recognition. sendEvent
    // returns only after the event is handled and takes no ownership, so the event can live on the
    // stack and the new scale can be read at once.
    static void zoom(QWidget* target, qreal x, qreal y) {
        ZoomEvent event(x, y);
        QCoreApplication::sendEvent(target, &event);
    }
    // Returns object names from top to bottom, which lets a test check the order of the buttons as
    // well as their presence. The sort is needed because findChildren follows the object tree, not
    // the screen. isVisible() is also false when a parent is hidden, so buttons inside a hidden
    // group drop out.
    static QStringList visibleButtons(Fixture& f) {
        QList<QPushButton*> buttons = f.current()->body()->findChildren<QPushButton*>();
        std::sort(buttons.begin(), buttons.end(), [](QPushButton* a, QPushButton* b) { return a->y() < b->y(); });
        QStringList ids;
        for (QPushButton* button : buttons)
            if (button->isVisible())
                ids << button->objectName();
        return ids;
    }
};

void Diagrams::menuButtonsOpenTheirPages_data() {
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("title");
    // The window shape belongs to the row because the two orientations offer different buttons.
    // The top dampers page, for example, opens from btnMore in portrait but from btnLeaking0 in
    // landscape.
    const QSize portrait(480, 800), landscape(800, 480);
    QTest::newRow("2-3-10") << portrait << "btn2310rule"
                            << "Rule2310"
                            << "2-3-10 Rule";
    QTest::newRow("wind, portrait") << portrait << "btnDynamicLoading"
                                    << "DynamicLoading"
                                    << "Dynamic Wind Loading";
    QTest::newRow("stack, portrait") << portrait << "btnStackEffect"
                                     << "PressureZones"
                                     << "House Stack Effect";
    QTest::newRow("leaks, portrait") << portrait << "btnLeaking"
                                     << "commonLeaking"
                                     << "Leaks in Chimneys";
    QTest::newRow("dampers, portrait") << portrait << "btnMore"
                                       << "topDampers"
                                       << "Top Sealing Dampers";
    QTest::newRow("liners") << portrait << "btnLiners"
                            << "roundLinersDia"
                            << "Round Liners vs. Square Liners";
    QTest::newRow("cutaway") << portrait << "btnCutaway"
                             << "Cutaway"
                             << "Fireplace Cutaway";
    // This page has the same title as the cutaway row above, so only the screen column tells the
    // two apart.
    QTest::newRow("prefab") << portrait << "btnCut"
                            << "Cutawaypre"
                            << "Fireplace Cutaway";
    QTest::newRow("wind, landscape") << landscape << "btnDynamicLoading"
                                     << "DynamicLoading"
                                     << "Dynamic Wind Loading";
    QTest::newRow("stack, landscape") << landscape << "btnStackEffect"
                                      << "PressureZones"
                                      << "House Stack Effect";
    QTest::newRow("leaks, landscape") << landscape << "btnLeaking"
                                      << "commonLeaking"
                                      << "Leaks in Chimneys";
    QTest::newRow("dampers, landscape") << landscape << "btnLeaking0"
                                        << "topDampers"
                                        << "Top Sealing Dampers";
}

void Diagrams::menuButtonsOpenTheirPages() {
    QFETCH(QSize, window);
    QFETCH(QString, button);
    QFETCH(QString, screen);
    QFETCH(QString, title);
    Fixture f;
    f.start();
    // The window gets its shape before the menu opens, so the row's button is on show when it is
    // tapped.
    setWindow(f, window);
    FLUMORA_TAP(f, "btnDiagrams");
    QCOMPARE(f.title(), QStringLiteral("Diagram Library"));
    FLUMORA_TAP(f, button);
    QCOMPARE(f.currentClass(), screen);
    QCOMPARE(f.title(), title);
    // Three levels are the start screen, the library menu and the page, so a single press of back
    // must land on the menu.
    QCOMPARE(f.depth(), 3);
    QVERIFY(f.current()->data().isEmpty());
    QVERIFY(f.find<QWidget>(QStringLiteral("visitus")));
    f.pressBack();
    QCOMPARE(f.currentClass(), QStringLiteral("diagrams"));
}

void Diagrams::menuShowsTheButtonsOfItsState() {
    Fixture f;
    f.start();
    FLUMORA_TAP(f, "btnDiagrams");
    // Listed from top to bottom, as visibleButtons returns them. The same list is used again after
    // turning to landscape and back.
    const QStringList portrait{"btn2310rule", "btnDynamicLoading", "btnStackEffect", "btnLeaking",
                               "btnMore",     "btnLiners",         "btnCutaway",     "btnCut"};
    QCOMPARE(visibleButtons(f), portrait);
    QVERIFY(f.find<QWidget>(QStringLiteral("spacer"))->isVisible());
    const int full = f.find<QWidget>(QStringLiteral("btnMore"))->width();
    // These three are nine tenths as wide as btnMore, with the fraction cut off rather than
    // rounded: a full width of 455 would give 409.5 and so 409.
    for (const char* id : {"btnDynamicLoading", "btnStackEffect", "btnLeaking"})
        QCOMPARE(f.find<QWidget>(QString::fromLatin1(id))->width(), int(full * 0.9));

    setWindow(f, QSize(800, 480));
    QCOMPARE(visibleButtons(f), QStringList({"btnDynamicLoading", "btnStackEffect", "btnLeaking", "btnLeaking0"}));
    QVERIFY(!f.find<QWidget>(QStringLiteral("spacer"))->isVisible());

    // Turning back must restore the full portrait list, not merely add buttons to the landscape
    // one.
    setWindow(f, QSize(480, 800));
    QCOMPARE(visibleButtons(f), portrait);
    f.pressMenu();
    QVERIFY(f.current()->chrome()->isViewMenuOpen());
    // Only the diagram pages ping; the main menu's "Home" is the one ping so far.
    f.navigator().push<PressureZones>();
    Fixture::settle();
    QCOMPARE(pingedPages(f, 2), QStringList({"Home", "Stack Effect Diagram"}));
}

void Diagrams::turningOnAPageShowsTheMenuInTheNewState() {
    Fixture f;
    f.start();
    FLUMORA_TAP(f, "btnDiagrams");
    FLUMORA_TAP(f, "btnLeaking");
    // The turn happens while the page covers the menu, so the menu has to show the landscape
    // buttons when it comes back, although it was opened in portrait.
    setWindow(f, QSize(800, 480));
    f.pressBack();
    QCOMPARE(f.current()->currentState(), QStringLiteral("landscape"));
    QCOMPARE(visibleButtons(f), QStringList({"btnDynamicLoading", "btnStackEffect", "btnLeaking", "btnLeaking0"}));
}

void Diagrams::zoomablePagesStartAtTheirScale_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<double>("scale");
    QTest::addColumn<bool>("smooth");
    // The ping name is separate from the page title: the two cutaway pages share a title but ping
    // under different names, and the leaks page pings as "Leaking Diagram".
    QTest::addColumn<QString>("ping");
    QTest::newRow("Cutaway") << "btnCutaway" << 0.25 << false << "Fireplace Cutaway";
    QTest::newRow("commonLeaking") << "btnLeaking" << 0.4 << false << "Leaking Diagram";
    QTest::newRow("topDampers") << "btnMore" << 0.4 << false << "Top Dampers Diagram";
    QTest::newRow("Cutawaypre") << "btnCut" << 0.5 << false << "Prefab Cutaway";
    QTest::newRow("roundLinersDia") << "btnLiners" << 0.4 << true << "Round Vs. Square Liners";
    QTest::newRow("Rule2310") << "btn2310rule" << 0.5 << false << "2-3-10 Diagram";
}

void Diagrams::zoomablePagesStartAtTheirScale() {
    QFETCH(QString, button);
    QFETCH(double, scale);
    QFETCH(bool, smooth);
    QFETCH(QString, ping);
    Fixture f;
    f.start();
    FLUMORA_TAP(f, "btnDiagrams");
    FLUMORA_TAP(f, button);
    auto* img = f.find<Picture>(QStringLiteral("img"));
    QVERIFY(img);
    QVERIFY(!img->pixmap().isNull());
    QCOMPARE(img->scaleX(), scale);
    QCOMPARE(img->scaleY(), scale);
    QCOMPARE(img->smoothing(), smooth);
    // The widget takes the scaled size of its pixmap, and toSize() rounds each side to the nearest
    // integer: at 0.25 a side of 401 gives 100.25 and so 100.
    QCOMPARE(img->size(), (QSizeF(img->pixmap().size()) * scale).toSize());
    QVERIFY(TouchInput::isGestureMode());
    QCOMPARE(pingedPages(f, 2), QStringList({"Home", ping}));
}

// Each factor multiplies the current scale, which starts at 0.4: 0.4 * 1.1 * 1.1 * 1.2 = 0.5808,
// four doublings give 0.4 * 16 = 6.4, and eight halvings give 0.4 / 256 = 0.0015625. A minimum or
// maximum scale would break the longer rows.
void Diagrams::zoomCompoundsWithoutBounds_data() {
    QTest::addColumn<QList<double>>("factors");
    QTest::addColumn<double>("scale");
    QTest::newRow("one pinch") << QList<double>{1.1, 1.1, 1.2} << 0.5808;
    QTest::newRow("four doublings") << QList<double>{2, 2, 2, 2} << 6.4;
    QTest::newRow("and further") << QList<double>{2, 2, 2, 2, 2, 2} << 25.6;
    QTest::newRow("shrinking") << QList<double>{0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5} << 0.0015625;
}

void Diagrams::zoomCompoundsWithoutBounds() {
    QFETCH(QList<double>, factors);
    QFETCH(double, scale);
    Fixture f;
    f.start();
    f.navigator().push<commonLeaking>();
    Fixture::settle();
    auto* img = f.find<Picture>(QStringLiteral("img"));
    QCOMPARE(img->scaleX(), 0.4);
    for (double factor : factors)
        zoom(img, factor, factor);
    QCOMPARE(img->scaleX(), scale);
    QCOMPARE(img->scaleY(), scale);
}

void Diagrams::unequalFactorsStretchThePicture() {
    Fixture f;
    f.start();
    f.navigator().push<commonLeaking>();
    Fixture::settle();
    auto* img = f.find<Picture>(QStringLiteral("img"));
    // The axes compound separately: x goes 0.4 * 2 * 1.5 = 1.2 and y goes 0.4 * 1 * 0.5 = 0.2. The
    // picture's proportions are not kept.
    zoom(img, 2, 1);
    zoom(img, 1.5, 0.5);
    QCOMPARE(img->scaleX(), 1.2);
    QCOMPARE(img->scaleY(), 0.2);
    QCOMPARE(img->width(), qRound(img->pixmap().width() * 1.2));
    QCOMPARE(img->height(), qRound(img->pixmap().height() * 0.2));
}

void Diagrams::pinchOffThePictureDoesNotZoom() {
    Fixture f;
    f.start();
    f.navigator().push<commonLeaking>();
    Fixture::settle();
    auto* img = f.find<Picture>(QStringLiteral("img"));
    auto* area = f.find<QScrollArea>(QStringLiteral("pictureArea"));
    // Zoom events that reach the scroll area's viewport or the chrome must not be passed on to the
    // picture.
    zoom(area->viewport(), 2, 2);
    zoom(f.current()->chrome(), 2, 2);
    // A real pinch below the picture, where the page shows no picture.
    QWidget* viewport = area->viewport();
    // The point lies 30 pixels above the bottom edge of the viewport. The check below makes sure
    // the picture does not reach that far; otherwise the pinch would land on it and the test would
    // prove nothing.
    const QPoint c(viewport->width() / 2, viewport->height() - 30);
    QVERIFY(!img->geometry().contains(c));
    QPointingDevice* screen = QTest::createTouchDevice(QInputDevice::DeviceType::TouchScreen);
    // Each statement sends one touch event holding both fingers, because the temporary sequence
    // commits when it is destroyed at the end of the statement. The fingers go from 40 to 80
    // pixels apart, which on the picture would double the scale to 0.8.
    QTest::touchEvent(viewport, screen).press(0, c - QPoint(20, 0)).press(1, c + QPoint(20, 0));
    QTest::touchEvent(viewport, screen).move(0, c - QPoint(20, 0)).move(1, c + QPoint(20, 0));
    QTest::touchEvent(viewport, screen).move(0, c - QPoint(40, 0)).move(1, c + QPoint(40, 0));
    QTest::touchEvent(viewport, screen).release(0, c - QPoint(40, 0)).release(1, c + QPoint(40, 0));
    Fixture::settle();
    QCOMPARE(img->scaleX(), 0.4);
    QCOMPARE(img->scaleY(), 0.4);
}

void Diagrams::leavingForAboutAndBackStartsAgain() {
    Fixture f;
    f.start();
    FLUMORA_TAP(f, "btnDiagrams");
    FLUMORA_TAP(f, "btnLeaking");
    zoom(f.find<Picture>(QStringLiteral("img")), 3, 3);
    // 0.4 * 3 = 1.2 shows that the zoom took effect, so the 0.4 found after coming back is a real
    // reset.
    QCOMPARE(f.find<Picture>(QStringLiteral("img"))->scaleX(), 1.2);
    QVERIFY(f.chooseMenuItem(QStringLiteral("btnAbout")));
    QCOMPARE(f.currentClass(), QStringLiteral("about"));
    f.pressBack();
    QCOMPARE(f.currentClass(), QStringLiteral("commonLeaking"));
    // The picture is looked up again instead of keeping a pointer from before, so the test does
    // not depend on the widget outliving the trip to the other screen.
    QCOMPARE(f.find<Picture>(QStringLiteral("img"))->scaleX(), 0.4);
    QCOMPARE(f.find<Picture>(QStringLiteral("img"))->scaleY(), 0.4);
    // The page pings when opened and again on return, while the about screen adds nothing to the
    // list.
    QCOMPARE(pingedPages(f, 3), QStringList({"Home", "Leaking Diagram", "Leaking Diagram"}));
}

void Diagrams::pinchThroughTheGestureFramework() {
    Fixture f;
    f.start();
    f.navigator().push<commonLeaking>();
    Fixture::settle();
    auto* img = f.find<Picture>(QStringLiteral("img"));
    QPointingDevice* screen = QTest::createTouchDevice(QInputDevice::DeviceType::TouchScreen);
    // Touch positions are relative to the widget passed to touchEvent, hence rect() and not
    // geometry().
    const QPoint c = img->rect().center();
    QTest::touchEvent(img, screen).press(0, c - QPoint(20, 0)).press(1, c + QPoint(20, 0));
    // The recognizer takes the first move of two fingers as the start of the pinch.
    QTest::touchEvent(img, screen).move(0, c - QPoint(20, 0)).move(1, c + QPoint(20, 0));
    // The distance grows from 40 to 60 and then to 80, so the steps are 1.5 and 4/3, and 0.4 * 1.5
    // * 4/3 = 0.8. Each step must count from the one before: factors taken from the start of the
    // pinch would compound to 0.4 * 1.5 * 2 = 1.2. Since 4/3 has no exact double, the check below
    // allows a small tolerance.
    QTest::touchEvent(img, screen).move(0, c - QPoint(30, 0)).move(1, c + QPoint(30, 0));
    QTest::touchEvent(img, screen).move(0, c - QPoint(40, 0)).move(1, c + QPoint(40, 0));
    QTest::touchEvent(img, screen).release(0, c - QPoint(40, 0)).release(1, c + QPoint(40, 0));
    Fixture::settle();
    // The fingers moved from 40 to 80 pixels apart in two steps: the picture doubled on both axes.
    QVERIFY2(qAbs(img->scaleX() - 0.8) < 1e-9, qPrintable(QString::number(img->scaleX())));
    QCOMPARE(img->scaleY(), img->scaleX());
}

void Diagrams::dynamicLoadingWritesTheTextOfTheDisplayShape() {
    Fixture f;
    const QString advice = DynamicLoading::adviceText();
    QCOMPARE(advice.size(), 189);
    // Three parts mean exactly two separators, each a line holding a single space. The first part
    // is an introduction ending in a colon.
    QCOMPARE(advice.split(QStringLiteral("\n \n")).size(), 3);
    QVERIFY(advice.split(QStringLiteral("\n \n")).first().endsWith(QLatin1Char(':')));
    QVERIFY(advice.contains(QStringLiteral("LEEward")) && advice.contains(QStringLiteral("WINDward")));

    f.start();
    f.navigator().push<DynamicLoading>();
    Fixture::settle();
    auto* page = qobject_cast<DynamicLoading*>(f.current());
    QCOMPARE(page->currentState(), QStringLiteral("portrait"));
    QCOMPARE(f.find<QPlainTextEdit>(QStringLiteral("ta2"))->toPlainText(), advice);
    // Only the area of the current orientation is filled: ta1 stays empty until the window first
    // turns to landscape.
    QCOMPARE(f.find<QPlainTextEdit>(QStringLiteral("ta1"))->toPlainText(), QString());
    QVERIFY(!f.find<QWidget>(QStringLiteral("ta1"))->isVisible());
    QVERIFY(f.find<QWidget>(QStringLiteral("ta2"))->isVisible());

    setWindow(f, QSize(800, 480));
    QCOMPARE(page->currentState(), QStringLiteral("landscape"));
    QVERIFY(f.find<QWidget>(QStringLiteral("ta1"))->isVisible());
    QCOMPARE(f.find<QPlainTextEdit>(QStringLiteral("ta1"))->toPlainText(), advice);
    QCOMPARE(f.find<QWidget>(QStringLiteral("visitus"))->size(), QSize(93, 50));
    setWindow(f, QSize(480, 800));
    // The fixed 93 by 50 size belongs to landscape alone and must not stick after turning back.
    QVERIFY(f.find<QWidget>(QStringLiteral("visitus"))->size() != QSize(93, 50));

    // On a square display neither area is written.
    Fixture square;
    square.start();
    // The window must be square before the page is pushed. In the portrait window that start()
    // leaves, as the first half shows, opening the page would already have filled ta2.
    setWindow(square, QSize(600, 600));
    square.navigator().push<DynamicLoading>();
    Fixture::settle();
    for (const char* id : {"ta1", "ta2"}) {
        auto* area = square.find<QPlainTextEdit>(QString::fromLatin1(id));
        QVERIFY2(area, id);
        QCOMPARE(area->toPlainText(), QString());
    }
}

void Diagrams::dynamicLoadingPingsOnEveryActivation() {
    Fixture f;
    f.start();
    FLUMORA_TAP(f, "btnDiagrams");
    FLUMORA_TAP(f, "btnDynamicLoading");
    // Going to the about screen and back activates the page a second time without building a new
    // route to it, which has to send a second ping and leave the advice in place.
    QVERIFY(f.chooseMenuItem(QStringLiteral("btnAbout")));
    f.pressBack();
    QCOMPARE(f.currentClass(), QStringLiteral("DynamicLoading"));
    QCOMPARE(f.find<QPlainTextEdit>(QStringLiteral("ta2"))->toPlainText(), DynamicLoading::adviceText());
    QCOMPARE(pingedPages(f, 3), QStringList({"Home", "Dynamic Wind Loading", "Dynamic Wind Loading"}));
}

void Diagrams::pressureZonesKeepsItsText() {
    Fixture f;
    f.start();
    f.navigator().push<PressureZones>();
    Fixture::settle();
    // The text is taken from the page itself and serves as the reference for both areas, so the
    // turns below must show the same wording in ta1 and again in ta2.
    const QString text = f.find<QPlainTextEdit>(QStringLiteral("ta2"))->toPlainText();
    QVERIFY(text.contains(QStringLiteral("neutral pressure plane")));
    setWindow(f, QSize(800, 480));
    QCOMPARE(f.find<QPlainTextEdit>(QStringLiteral("ta1"))->toPlainText(), text);
    setWindow(f, QSize(480, 800));
    QCOMPARE(f.find<QPlainTextEdit>(QStringLiteral("ta2"))->toPlainText(), text);
    QVERIFY(!f.find<QWidget>(QStringLiteral("landscapeGroup"))->isVisible());
    // Two turns of the window have happened by now, yet the page appears once: a change of
    // orientation is not an activation and sends no ping.
    QCOMPARE(pingedPages(f, 2), QStringList({"Home", "Stack Effect Diagram"}));
}

// The test class is declared in this source file, so the moc output has to be included here as
// well; without it the class's meta-object is undefined and the program does not link.
QTEST_MAIN(Diagrams)
#include "tst_diagrams.moc"
