/*
 * Drives the navigator through pushes, pops and replaces with small throwaway screens, and checks
 * which screen ends on top, how deep the stack is and what a returning screen is told. The screens
 * in the unnamed namespace react to creation or activation, and a test reads the outcome through
 * the fixture, the shared counts or a static member. Those statics outlive a test: init() empties
 * the counts, and Variant::pending must be set before a Variant is built. Each test makes its own
 * Fixture and calls start(), after which the main menu alone is depth 1.
 */
#include "platform/view/ViewChrome.h"
#include "support/Fixture.h"
#include "ui/shell/Chrome.h"

#include <QLabel>

namespace {
// How often each test screen was created and shown, to tell a screen that closed itself before
// it was ever shown from one that was seen.
struct Counts {
    // Raised in initialize(), so a screen built again by a pop counts again.
    int created = 0;
    // Raised in activate(), which a screen that pops itself during creation must not reach.
    int activated = 0;
};
// Keyed by the "name" entry of a screen's data. Reading an unseen name with [] gives zeros, so a
// zero for activated means something only beside a created count of 1.
QMap<QString, Counts> counts;

// Closes itself whenever it is re-created by a pop.
class SelfCloser : public View {
public:
    SelfCloser() {
        setTitle("Closer");
        Chrome::standard(this);
    }
    // A pop leaves a return notice for the screen it uncovers and a push leaves none, so the first
    // creation stays open. The nested pop() runs while the outer pop is still creating this
    // screen.
    void initialize() override {
        ++counts[data().value("name").toString()].created;
        if (hasReturnNotice())
            navigator()->pop();
    }
    void activate() override { ++counts[data().value("name").toString()].activated; }
};

// Takes a non-empty return object as its new data object and shows its text.
class DataTaker : public View {
public:
    DataTaker() {
        setTitle("Taker");
        Chrome::standard(this);
        shown->setObjectName("shown");
        addElement(shown);
    }
    void creationComplete() override {
        // An empty return object must not wipe the data the screen already holds.
        if (hasReturnNotice() && !returnNotice().isEmpty())
            setData(returnNotice());
        // Read after the possible setData(), so the label shows the returned text and not the old
        // one.
        shown->setText(data().value("text").toString());
    }
    // Default member initialisers run before the constructor body, so the body can already name
    // and add the label.
    QLabel* shown = new QLabel;
};

// Hands back the text it holds.
class Returner : public View {
public:
    Returner() {
        setTitle("Returner");
        Chrome::noViewChrome(this);
    }
    // Returns the whole data object it was pushed with, which the screen beneath then reads as
    // returnNotice().
    Record returnObject() const override { return data(); }
};

// Reads the return notice after its creation steps, when it must be gone.
class LateReader : public View {
public:
    void activate() override { sawNoticeWhenActive = hasReturnNotice(); }
    // Starts true, so the check fails if activate() never runs.
    static inline bool sawNoticeWhenActive = true;
};

// Picks its chrome in the constructor from the static pending, so the value counts at each
// construction, a re-creation by a pop included. A name not listed, such as "none", gets no view
// chrome.
class Variant : public View {
public:
    Variant() {
        setTitle("Variant");
        const QString which = QString::fromLatin1(pending);
        if (which == "standard")
            Chrome::standard(this);
        else if (which == "hidden")
            Chrome::hiddenActionBar(this);
        else if (which == "noButton")
            Chrome::menuWithoutButton(this);
        else if (which == "chart")
            Chrome::chartMenu(this, false);
        else if (which == "chartPicker")
            Chrome::chartMenu(this, true);
        else if (which == "backOnly")
            Chrome::backOnly(this);
        else
            Chrome::noViewChrome(this);
    }
    // A bare pointer that owns nothing: the characters must stay alive for as long as a Variant
    // may be built.
    static inline const char* pending = "standard";
};
} // namespace

class Navigation : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls this before each test and before each row of a data-driven one.
    void init() { counts.clear(); }
    void popHandsTheReturnObjectToATaker();
    void emptyReturnLeavesTheTakersOwnData();
    void takenDataSurvivesCovering();
    void selfClosersUnwindInOneBack();
    void pushedSelfCloserStaysOpen();
    void returnNoticeIsGoneOnceActive();
    void replaceKeepsTheDepth();
    void keysOnEveryChromeVariant_data();
    void keysOnEveryChromeVariant();
    void chartPageMenuButtonOpensCalculator();
    void mainMenuItemPushesAFreshMainMenu();
    void mainMenuOnTheMainMenu();
    void exitQuitsAtOnce();
    void aboutOnAbout();
    void backOnTheFirstScreenLeaves();
    void backKeyClosesAnOpenMenuFirst();
    void pingIsSilentWithoutServer();
    void pingToAnUnreachableHostKeepsTheScreen();
};

void Navigation::popHandsTheReturnObjectToATaker() {
    Fixture f;
    f.start();
    f.navigator().push<DataTaker>({{"text", "own"}});
    QCOMPARE(f.find<QLabel>("shown")->text(), QStringLiteral("own"));
    f.navigator().push<Returner>({{"text", "returned"}});
    f.pressBack();
    // The test screens carry no Q_OBJECT, so qobject_cast cannot tell them apart.
    QVERIFY(dynamic_cast<DataTaker*>(f.current()));
    QCOMPARE(f.find<QLabel>("shown")->text(), QStringLiteral("returned"));
}

// The about screen returns nothing, so the pop gives DataTaker an empty object and "own" must
// stay.
void Navigation::emptyReturnLeavesTheTakersOwnData() {
    Fixture f;
    f.start();
    f.navigator().push<DataTaker>({{"text", "own"}});
    QVERIFY(f.chooseMenuItem("btnAbout"));
    QCOMPARE(f.currentClass(), QStringLiteral("about"));
    f.pressBack();
    QCOMPARE(f.find<QLabel>("shown")->text(), QStringLiteral("own"));
}

void Navigation::takenDataSurvivesCovering() {
    Fixture f;
    f.start();
    f.navigator().push<DataTaker>({{"text", "own"}});
    f.navigator().push<Returner>({{"text", "edited"}});
    f.pressBack();
    // Covered again and uncovered with nothing returned: the stack kept the taken data.
    QVERIFY(f.chooseMenuItem("btnAbout"));
    f.pressBack();
    // If setData() changed only the live screen and not what the stack keeps, this would read
    // "own" again.
    QCOMPARE(f.find<QLabel>("shown")->text(), QStringLiteral("edited"));
}

void Navigation::selfClosersUnwindInOneBack() {
    Fixture f;
    f.start();
    f.navigator().push<SelfCloser>({{"name", "outer"}});
    f.navigator().push<SelfCloser>({{"name", "inner"}});
    QVERIFY(f.chooseMenuItem("btnAbout"));
    // Main menu, outer, inner and about.
    QCOMPARE(f.depth(), 4);
    // Drops the counts of the two pushes, so that what follows counts only re-creations.
    counts.clear();
    // One press uncovers inner, which pops itself in initialize(); that uncovers outer, which does
    // the same, and the main menu is left.
    f.pressBack();
    QCOMPARE(f.currentClass(), QStringLiteral("FlumoraMainView"));
    QCOMPARE(f.depth(), 1);
    QCOMPARE(counts["inner"].created, 1);
    QCOMPARE(counts["outer"].created, 1);
    QCOMPARE(counts["inner"].activated, 0);
    QCOMPARE(counts["outer"].activated, 0);
}

void Navigation::pushedSelfCloserStaysOpen() {
    Fixture f;
    f.start();
    f.navigator().push<SelfCloser>({{"name", "one"}});
    QCOMPARE(f.title(), QStringLiteral("Closer"));
    QCOMPARE(counts["one"].activated, 1);
    QCOMPARE(f.depth(), 2);
}

// The notice can be read in initialize() and creationComplete(), as SelfCloser and DataTaker do,
// but no later. A screen that needs it must take it there.
void Navigation::returnNoticeIsGoneOnceActive() {
    Fixture f;
    f.start();
    f.navigator().push<LateReader>();
    f.navigator().push<Returner>({{"text", "x"}});
    f.pressBack();
    QCOMPARE(LateReader::sawNoticeWhenActive, false);
}

void Navigation::replaceKeepsTheDepth() {
    Fixture f;
    f.start();
    f.navigator().push<DataTaker>({{"text", "first"}});
    f.navigator().replace<DataTaker>({{"text", "second"}});
    QCOMPARE(f.depth(), 2);
    QCOMPARE(f.find<QLabel>("shown")->text(), QStringLiteral("second"));
    // Back must lead to the main menu: the replaced "first" screen may not linger underneath.
    f.pressBack();
    QCOMPARE(f.currentClass(), QStringLiteral("FlumoraMainView"));
}

// The menu and its button are separate: "hidden" and "noButton" expect no button, yet three items
// that the menu key reaches. The chart menus hold openCalc in place of btnExit.
void Navigation::keysOnEveryChromeVariant_data() {
    QTest::addColumn<QString>("variant");
    QTest::addColumn<bool>("barShown");
    QTest::addColumn<bool>("backButton");
    QTest::addColumn<bool>("menuButton");
    QTest::addColumn<QStringList>("menuItems");
    const QStringList standard{"btnMainMenu", "btnExit", "btnAbout"};
    const QStringList chart{"btnMainMenu", "btnAbout", "openCalc"};
    QTest::newRow("standard") << "standard" << true << true << true << standard;
    QTest::newRow("hidden action bar") << "hidden" << false << false << false << standard;
    QTest::newRow("menu without button") << "noButton" << true << true << false << standard;
    QTest::newRow("chart page") << "chart" << true << true << true << chart;
    QTest::newRow("chart picker") << "chartPicker" << true << true << true << chart;
    QTest::newRow("back only") << "backOnly" << true << true << false << QStringList();
    QTest::newRow("no view chrome") << "none" << true << false << false << QStringList();
}

void Navigation::keysOnEveryChromeVariant() {
    QFETCH(QString, variant);
    QFETCH(bool, barShown);
    QFETCH(bool, backButton);
    QFETCH(bool, menuButton);
    QFETCH(QStringList, menuItems);
    Fixture f;
    f.start();
    // Variant::pending points into this buffer, so it must stay in scope until the second push
    // below.
    const QByteArray name = variant.toLatin1();
    Variant::pending = name.constData();
    f.navigator().push<Variant>();
    QCOMPARE(f.current()->chrome()->isActionBarVisible(), barShown);
    // A button that is missing and one that is merely hidden both count as not shown.
    QCOMPARE(f.find<QWidget>("button1") != nullptr && f.find<QWidget>("button1")->isVisible(), backButton);
    QCOMPARE(f.find<QWidget>("visitus") != nullptr && f.find<QWidget>("visitus")->isVisible(), menuButton);

    f.pressMenu();
    QCOMPARE(f.current()->chrome()->isViewMenuOpen(), !menuItems.isEmpty());
    // Goes through the items of both menus, so an item too many fails as well as one too few.
    for (const QString& item : QStringList{"btnMainMenu", "btnExit", "btnAbout", "openCalc"})
        QCOMPARE(f.find<QWidget>(item) != nullptr, menuItems.contains(item));
    // Without an open menu this press would close the Variant itself, so it is skipped.
    if (!menuItems.isEmpty())
        f.pressBack(); // closes the menu
    QVERIFY(dynamic_cast<Variant*>(f.current()));

    // Tapping the button already leaves the screen, so a new Variant is pushed for the back key to
    // close.
    if (backButton) {
        FLUMORA_TAP(f, "button1");
        QCOMPARE(f.currentClass(), QStringLiteral("FlumoraMainView"));
        f.navigator().push<Variant>();
    }
    f.pressBack();
    QCOMPARE(f.currentClass(), QStringLiteral("FlumoraMainView"));
    QCOMPARE(f.depth(), 1);
}

// With chartMenu(false) the button goes straight to the calculator; with true it opens the menu,
// where openCalc leads there.
void Navigation::chartPageMenuButtonOpensCalculator() {
    Fixture f;
    f.start();
    Variant::pending = "chart";
    f.navigator().push<Variant>();
    FLUMORA_TAP(f, "visitus");
    QCOMPARE(f.currentClass(), QStringLiteral("gasReduction"));
    QCOMPARE(f.title(), QStringLiteral("Gas BTU Reduction"));
    f.pressBack();
    // Set after the back press, so only the Variant pushed next is built as a picker.
    Variant::pending = "chartPicker";
    f.navigator().push<Variant>();
    FLUMORA_TAP(f, "visitus");
    QVERIFY(f.current()->chrome()->isViewMenuOpen());
    FLUMORA_TAP(f, "openCalc");
    QCOMPARE(f.currentClass(), QStringLiteral("gasReduction"));
}

void Navigation::mainMenuItemPushesAFreshMainMenu() {
    Fixture f;
    f.start();
    FLUMORA_TAP(f, "btnForms");
    QVERIFY(f.chooseMenuItem("btnMainMenu"));
    QCOMPARE(f.currentClass(), QStringLiteral("FlumoraMainView"));
    // The item pushes a second main menu above Forms and does not unwind to the first: main menu,
    // Forms, main menu.
    QCOMPARE(f.depth(), 3);
    f.pressBack();
    QCOMPARE(f.currentClass(), QStringLiteral("Forms"));
    QCOMPARE(f.depth(), 2);
}

// With two main menus stacked, back returns to the lower one; the app may quit only on back at
// depth 1.
void Navigation::mainMenuOnTheMainMenu() {
    Fixture f;
    f.start();
    QVERIFY(f.chooseMenuItem("btnMainMenu"));
    QCOMPARE(f.currentClass(), QStringLiteral("FlumoraMainView"));
    QCOMPARE(f.depth(), 2);
    f.pressBack();
    QCOMPARE(f.depth(), 1);
    QVERIFY(!f.navigator().hasQuit());
}

void Navigation::exitQuitsAtOnce() {
    Fixture f;
    f.start();
    FLUMORA_TAP(f, "btnForms");
    FLUMORA_TAP(f, "btnInspectionPDFs");
    // Opening screens must not set the flag, or the check after Exit would prove nothing.
    QVERIFY(f.navigator().hasQuit() == false);
    FLUMORA_TAP(f, "btnBack");
    QVERIFY(f.chooseMenuItem("btnExit"));
    QVERIFY(f.navigator().hasQuit());
    QVERIFY(!f.app().window().isVisible());
}

void Navigation::aboutOnAbout() {
    Fixture f;
    f.start();
    QVERIFY(f.chooseMenuItem("btnAbout"));
    QVERIFY(f.chooseMenuItem("btnAbout"));
    QCOMPARE(f.currentClass(), QStringLiteral("about"));
    // The same screen class may lie on the stack twice; each back removes one.
    QCOMPARE(f.depth(), 3);
    f.pressBack();
    QCOMPARE(f.currentClass(), QStringLiteral("about"));
    QCOMPARE(f.depth(), 2);
}

void Navigation::backOnTheFirstScreenLeaves() {
    Fixture f;
    f.start();
    f.pressBack();
    QVERIFY(f.navigator().hasQuit());
}

void Navigation::backKeyClosesAnOpenMenuFirst() {
    Fixture f;
    f.start();
    FLUMORA_TAP(f, "btnForms");
    f.pressMenu();
    QVERIFY(f.current()->chrome()->isViewMenuOpen());
    f.pressBack();
    QCOMPARE(f.currentClass(), QStringLiteral("Forms"));
    QVERIFY(!f.current()->chrome()->isViewMenuOpen());
}

void Navigation::pingIsSilentWithoutServer() {
    MakerStandIn elsewhere;
    QVERIFY(elsewhere.listen());
    Fixture f(Fixture::Options{false, {}});
    f.start();
    FLUMORA_TAP(f, "btnForms");
    QCOMPARE(f.currentClass(), QStringLiteral("Forms"));
    // Leaves time for a late request to arrive; checked at once, the list could be empty merely
    // because it was too early.
    Fixture::settle(100);
    QVERIFY(elsewhere.requests().isEmpty());
}

void Navigation::pingToAnUnreachableHostKeepsTheScreen() {
    quint16 closedPort;
    {
        MakerStandIn gone;
        QVERIFY(gone.listen());
        closedPort = gone.port();
    }
    Fixture f(Fixture::Options{false, {{"makerServiceUrl", QStringLiteral("http://127.0.0.1:%1").arg(closedPort)}}});
    f.start();
    // Lets the failed connection be reported before the screen is checked.
    Fixture::settle(100);
    QCOMPARE(f.currentClass(), QStringLiteral("FlumoraMainView"));
    FLUMORA_TAP(f, "btnForms");
    QCOMPARE(f.currentClass(), QStringLiteral("Forms"));
}

QTEST_MAIN(Navigation)
#include "tst_navigation.moc"
