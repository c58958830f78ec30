/*
 * Taps through the main menu, Forms and about screens in a running app and checks the class, title
 * and stack depth of what opens. The two table tests hold one button per row with the screen and
 * title it must lead to. The others cover the version label, the request the main menu sends when
 * it is created, the mail link and the menu's pictures. The fixture's server, clock and launcher
 * take the place of network, date and mail client; the clock must be set before start(), which
 * already creates the menu.
 */
#include "platform/view/Assets.h"
#include "support/Fixture.h"
#include "ui/shell/FlumoraMainView.h"

#include <QLabel>
#include <QToolButton>

class ShellScreens : public QObject {
    Q_OBJECT
private slots:
    void mainMenuButtonsOpenTheirScreens_data();
    void mainMenuButtonsOpenTheirScreens();
    void formsButtonsOpenTheirScreens_data();
    void formsButtonsOpenTheirScreens();
    void versionLabelShowsNumberAndLabel();
    void mainMenuPingsHomeOnEveryCreation();
    void aboutCommentsOpensMailClient();
    void mainMenuShowsItsPicturesWhetherLoadedAheadOrNot();
};

namespace {
// The menu's logo and its tiles' icons, as drawn.
QList<QImage> menuPictures(Fixture& f) {
    // Label pictures come first and then the tiles in a fixed order, so two lists can be compared
    // entry by entry.
    QList<QImage> pictures;
    for (const QLabel* label : f.current()->findChildren<QLabel*>())
        if (!label->pixmap().isNull())
            pictures << label->pixmap().toImage();
    for (const char* tile : {"btnReferences", "btnGuides", "btnDiagrams", "btnPhones", "btnCalc", "btnForms"}) {
        const auto* button = f.find<QToolButton>(QString::fromLatin1(tile));
        // A missing tile adds a null image, so the later entries keep their places and the null
        // check catches it.
        pictures << (button ? button->icon().pixmap(button->iconSize()).toImage() : QImage());
    }
    return pictures;
}
} // namespace

void ShellScreens::mainMenuButtonsOpenTheirScreens_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("title");
    QTest::newRow("references") << "btnReferences"
                                << "references"
                                << "References";
    QTest::newRow("guides") << "btnGuides"
                            << "ArticleMain"
                            << "Useful Articles";
    QTest::newRow("diagrams") << "btnDiagrams"
                              << "diagrams"
                              << "Diagram Library";
    QTest::newRow("phones") << "btnPhones"
                            << "phoneAndLinks"
                            << "Phone Numbers and Links";
    QTest::newRow("calculators") << "btnCalc"
                                 << "calculators"
                                 << "Handy Calculators";
    QTest::newRow("forms") << "btnForms"
                           << "Forms"
                           << "Interactive Forms";
}

void ShellScreens::mainMenuButtonsOpenTheirScreens() {
    QFETCH(QString, button);
    QFETCH(QString, screen);
    QFETCH(QString, title);
    Fixture f;
    f.start();
    FLUMORA_TAP(f, button);
    QCOMPARE(f.currentClass(), screen);
    QCOMPARE(f.title(), title);
    QCOMPARE(f.depth(), 2);
    // Back must uncover the menu and not add another one, hence the depth of 1.
    f.pressBack();
    QCOMPARE(f.currentClass(), QStringLiteral("FlumoraMainView"));
    QCOMPARE(f.depth(), 1);
}

void ShellScreens::formsButtonsOpenTheirScreens_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("title");
    QTest::newRow("inspections") << "btnInspections"
                                 << "InspectionMain"
                                 << "Inspections";
    QTest::newRow("pdfs") << "btnInspectionPDFs"
                          << "InspectionPDFList"
                          << "Inspection PDFs";
    QTest::newRow("chase covers") << "btnChaseCovers"
                                  << "chaseMain"
                                  << "Chase Covers";
    QTest::newRow("job sheets") << "btnJobInfo"
                                << "JobSheetMain"
                                << "Job Sheets";
    // This screen's title is expected to equal its class name.
    QTest::newRow("business") << "btnBusinessInfo"
                              << "businessInfoMain"
                              << "businessInfoMain";
}

void ShellScreens::formsButtonsOpenTheirScreens() {
    QFETCH(QString, button);
    QFETCH(QString, screen);
    QFETCH(QString, title);
    Fixture f;
    f.start();
    FLUMORA_TAP(f, "btnForms");
    f.server().clear();
    FLUMORA_TAP(f, button);
    QCOMPARE(f.currentClass(), screen);
    QCOMPARE(f.title(), title);
    // Main menu, Forms and the opened screen.
    QCOMPARE(f.depth(), 3);
}

void ShellScreens::versionLabelShowsNumberAndLabel() {
    Fixture f;
    f.start();
    auto* version = f.find<QLabel>("version");
    QVERIFY(version);
    // Holds as long as the app's label is not empty; an empty one also drops the dash, as the last
    // check shows.
    QCOMPARE(version->text(), QStringLiteral("Version: %1-%2").arg(f.app().versionNumber(), f.app().versionLabel()));
    QCOMPARE(FlumoraMainView::versionText("1.0.5", "beta"), QStringLiteral("Version: 1.0.5-beta"));
    QCOMPARE(FlumoraMainView::versionText("1.0.5", ""), QStringLiteral("Version: 1.0.5"));
}

void ShellScreens::mainMenuPingsHomeOnEveryCreation() {
    Fixture f;
    // Set before start(), because the first request carries this date.
    f.clock.date = QDate(2027, 1, 9);
    f.start();
    // The request arrives asynchronously, so requests() may be read only after this wait.
    QVERIFY(f.server().waitForRequests(1));
    const auto first = f.server().requests().first();
    QCOMPARE(first.method, QStringLiteral("GET"));
    QCOMPARE(first.path, QStringLiteral("/mobileTrack.php"));
    QCOMPARE(first.queryValue("platform"), QStringLiteral("Android Phone"));
    QCOMPARE(first.queryValue("page"), QStringLiteral("Home"));
    // Months count from 1 and carry no leading zero, so January is "1" and not "01".
    QCOMPARE(first.queryValue("month"), QStringLiteral("1"));
    QCOMPARE(first.queryValue("year"), QStringLiteral("2027"));

    FLUMORA_TAP(f, "btnForms");
    // The pop creates the main menu anew, which sends the second request. Opening Forms sends none
    // to this path, so the total is exactly 2.
    f.pressBack();
    QVERIFY(f.server().waitForRequests(2));
    QCOMPARE(f.server().requestsTo("/mobileTrack.php").size(), 2);
}

void ShellScreens::aboutCommentsOpensMailClient() {
    Fixture f;
    f.start();
    FLUMORA_TAP(f, "btnForms");
    QVERIFY(f.chooseMenuItem("btnAbout"));
    QCOMPARE(f.currentClass(), QStringLiteral("about"));
    QCOMPARE(f.title(), QStringLiteral("About.."));
    FLUMORA_TAP(f, "btnComments");
    // The launcher records what it is asked to open, so the test can read the address.
    QCOMPARE(f.launcher.opened.size(), 1);
    QCOMPARE(f.launcher.opened.first().toString(),
             QStringLiteral("mailto:comments@maker.example?subject=Comments And Suggestions"));
    QCOMPARE(f.currentClass(), QStringLiteral("about"));
}

// main() needs only the class declaration above, so the last test may be defined after it.
QTEST_MAIN(ShellScreens)
// The pictures loaded ahead are the ones decoded on the spot; each is handed out once, so a menu
// made again afterwards decodes its own.
void ShellScreens::mainMenuShowsItsPicturesWhetherLoadedAheadOrNot() {
    Fixture f;
    f.start();
    // Taken before preloadAssets(), as the reference for both later menus.
    const QList<QImage> decoded = menuPictures(f);
    // One logo and six tiles.
    QCOMPARE(decoded.size(), 7);
    // Without this check, pictures missing from each menu would compare as equal.
    for (const QImage& picture : decoded)
        QVERIFY(!picture.isNull());
    preloadAssets(FlumoraMainView::pictures());
    // The first round uses up the pictures loaded ahead and the second has to decode them again;
    // both must match the reference.
    for (int menu = 0; menu < 2; ++menu) {
        f.navigator().push<FlumoraMainView>();
        Fixture::settle();
        QCOMPARE(menuPictures(f), decoded);
    }
}

#include "tst_shell_screens.moc"
