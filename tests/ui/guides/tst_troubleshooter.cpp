/*
 * Checks the troubleshooter pages in a running application: what each one shows, where its buttons
 * lead, which visits are pinged and which background is drawn. Two tests run from tables, one row
 * per page and one row per link, and each row starts a fresh fixture so no navigation history
 * carries over. The other two walk a fixed path, where the order of pushes and backs is the point.
 * Widgets are found by object name, so the short button names here must match those in the pages
 * exactly, including case.
 */
#include "Pings.h"
#include "platform/view/Navigator.h"
#include "support/Fixture.h"
#include "ui/guides/DirtyGlass.h"
#include "ui/guides/FuelProblems.h"
#include "ui/guides/IncompleteCombustion.h"
#include "ui/guides/MainHomeView.h"
#include "ui/guides/Maintenance.h"
#include "ui/guides/Noises.h"
#include "ui/guides/NotHotEnough.h"
#include "ui/guides/Odors.h"
#include "ui/guides/PoorAirSupply.h"
#include "ui/guides/PoorDraft.h"
#include "ui/guides/StoveSmokes.h"
#include "ui/guides/TooHot.h"
#include "ui/guides/TooMuchCreosote.h"

#include <QLabel>
#include <QPushButton>

#include <functional>

using Opener = std::function<void(Navigator&)>;
// Needed for the "open" columns, because test data is stored through Qt's meta-type system.
Q_DECLARE_METATYPE(Opener)

// The wood-stove troubleshooter: its thirteen pages, their links and the start page's ping.
class Troubleshooter : public QObject {
    Q_OBJECT
private slots:
    void pagesHaveTheirTitlesAndButtons_data();
    void pagesHaveTheirTitlesAndButtons();
    void buttonsOpenTheirPages_data();
    void buttonsOpenTheirPages();
    void deepestPathAndBackPingsTheStartPageAgain();
    void onlyNoisesShowsTheWhiteBackground();

private:
    // The lambda captures nothing and creates no page until it is called, so a table row can be
    // built before any Navigator exists.
    template <class P> static Opener opener() {
        return [](Navigator& navigator) { navigator.push<P>(); };
    }
    // Searches the body alone, which keeps the buttons of the surrounding chrome out of the list.
    // The names come in the order of the child objects, so the comparisons with this result check
    // order as well as content.
    static QStringList pageButtons(Fixture& f) {
        QStringList ids;
        for (QPushButton* button : f.current()->body()->findChildren<QPushButton*>())
            ids << button->objectName();
        return ids;
    }
};

// An empty list is a check too: the page must have no button in its body. The spelling differs
// between pages, for example "FP" on Odors but "fp" on NotHotEnough, and the comparison is
// case-sensitive.
void Troubleshooter::pagesHaveTheirTitlesAndButtons_data() {
    QTest::addColumn<Opener>("open");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("buttons");
    QTest::newRow("MainHomeView") << opener<MainHomeView>() << "Wood Stove Trouble Shooting"
                                  << QStringList{"gid", "neh", "sith", "ibow", "o", "ss", "n", "tmc"};
    QTest::newRow("Odors") << opener<Odors>() << "Odors" << QStringList{"FP", "pas"};
    QTest::newRow("IncompleteCombustion")
        << opener<IncompleteCombustion>() << "Incomplete Combustion" << QStringList{"fp", "PD", "nhe"};
    QTest::newRow("Noises") << opener<Noises>() << "Noises" << QStringList{};
    QTest::newRow("TooHot") << opener<TooHot>() << "Stove is Too Hot" << QStringList{};
    QTest::newRow("NotHotEnough") << opener<NotHotEnough>() << "Not Hot Enough" << QStringList{"pd", "pas", "fp"};
    QTest::newRow("StoveSmokes") << opener<StoveSmokes>() << "Stove Smokes" << QStringList{"PD", "pas"};
    QTest::newRow("TooMuchCreosote") << opener<TooMuchCreosote>() << "Too Much Creosote"
                                     << QStringList{"PD", "pas", "FP", "nhe"};
    QTest::newRow("DirtyGlass") << opener<DirtyGlass>() << "Dirty Glass" << QStringList{"pd", "pas", "nhe", "m", "fp"};
    QTest::newRow("PoorAirSupply") << opener<PoorAirSupply>() << "Poor Air Supply" << QStringList{};
    QTest::newRow("FuelProblems") << opener<FuelProblems>() << "Fuel Problems" << QStringList{};
    QTest::newRow("PoorDraft") << opener<PoorDraft>() << "Poor Draft" << QStringList{};
    QTest::newRow("Maintenance") << opener<Maintenance>() << "Maintenance Questions" << QStringList{};
}

void Troubleshooter::pagesHaveTheirTitlesAndButtons() {
    QFETCH(Opener, open);
    QFETCH(QString, title);
    QFETCH(QStringList, buttons);
    Fixture f;
    f.start();
    open(f.navigator());
    Fixture::settle();
    QCOMPARE(f.title(), title);
    QCOMPARE(pageButtons(f), buttons);
    for (const char* chrome : {"button1", "visitus"})
        QVERIFY(f.find<QWidget>(QString::fromLatin1(chrome)));
    // More than 200 characters are required, so a heading or a short line of text is not enough to
    // pass.
    auto* text = f.find<QLabel>(QStringLiteral("txtPage"));
    QVERIFY(text && text->text().size() > 200);
    // The About button is looked for after the menu has been opened, and it must be visible, not
    // merely present.
    f.pressMenu();
    QVERIFY(f.find<QWidget>(QStringLiteral("btnAbout"))->isVisible());
}

// The nested table is flattened into one row per link, 27 in all, with names such as "DirtyGlass
// m". The six pages without body buttons have no entry here.
void Troubleshooter::buttonsOpenTheirPages_data() {
    QTest::addColumn<Opener>("open");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("screen");
    const struct {
        const char* name;
        Opener open;
        QList<QPair<const char*, const char*>> links;
    } pages[] = {
        {"MainHomeView",
         opener<MainHomeView>(),
         {{"gid", "DirtyGlass"},
          {"neh", "NotHotEnough"},
          {"sith", "TooHot"},
          {"ibow", "IncompleteCombustion"},
          {"o", "Odors"},
          {"ss", "StoveSmokes"},
          {"n", "Noises"},
          {"tmc", "TooMuchCreosote"}}},
        {"Odors", opener<Odors>(), {{"pas", "PoorAirSupply"}, {"FP", "FuelProblems"}}},
        {"IncompleteCombustion",
         opener<IncompleteCombustion>(),
         {{"PD", "PoorDraft"}, {"fp", "FuelProblems"}, {"nhe", "NotHotEnough"}}},
        {"NotHotEnough",
         opener<NotHotEnough>(),
         {{"pd", "PoorDraft"}, {"pas", "PoorAirSupply"}, {"fp", "FuelProblems"}}},
        {"StoveSmokes", opener<StoveSmokes>(), {{"PD", "PoorDraft"}, {"pas", "PoorAirSupply"}}},
        {"TooMuchCreosote",
         opener<TooMuchCreosote>(),
         {{"PD", "PoorDraft"}, {"pas", "PoorAirSupply"}, {"FP", "FuelProblems"}, {"nhe", "NotHotEnough"}}},
        {"DirtyGlass",
         opener<DirtyGlass>(),
         {{"pd", "PoorDraft"},
          {"pas", "PoorAirSupply"},
          {"fp", "FuelProblems"},
          {"nhe", "NotHotEnough"},
          {"m", "Maintenance"}}},
    };
    // The row name is put together from page and button, so a failure tells which link broke.
    for (const auto& page : pages)
        for (const auto& link : page.links)
            QTest::addRow("%s %s", page.name, link.first)
                << page.open << QString::fromLatin1(link.first) << QString::fromLatin1(link.second);
}

void Troubleshooter::buttonsOpenTheirPages() {
    QFETCH(Opener, open);
    QFETCH(QString, button);
    QFETCH(QString, screen);
    Fixture f;
    f.start();
    open(f.navigator());
    Fixture::settle();
    // Taken before the tap, so the checks hold wherever the page sits in the stack: the tap must
    // add exactly one level, and going back must land on the same class.
    const QString from = f.currentClass();
    const int depth = f.depth();
    FLUMORA_TAP(f, button);
    QCOMPARE(f.currentClass(), screen);
    QCOMPARE(f.depth(), depth + 1);
    // The target page is opened without a data object.
    QVERIFY(f.current()->data().isEmpty());
    f.pressBack();
    QCOMPARE(f.currentClass(), from);
}

// The path is the start screen, MainHomeView, DirtyGlass, NotHotEnough and PoorDraft, hence depth
// 5. Three steps back uncover MainHomeView at depth 2.
void Troubleshooter::deepestPathAndBackPingsTheStartPageAgain() {
    Fixture f;
    f.start();
    f.navigator().push<MainHomeView>();
    Fixture::settle();
    FLUMORA_TAP(f, "gid");
    FLUMORA_TAP(f, "nhe");
    QCOMPARE(f.currentClass(), QStringLiteral("NotHotEnough"));
    QCOMPARE(pageButtons(f), QStringList({"pd", "pas", "fp"}));
    FLUMORA_TAP(f, "pd");
    QCOMPARE(f.currentClass(), QStringLiteral("PoorDraft"));
    QCOMPARE(f.depth(), 5);
    for (int i = 0; i < 3; ++i)
        f.pressBack();
    QCOMPARE(f.currentClass(), QStringLiteral("MainHomeView"));
    // MainHomeView is listed twice, once for opening and once for the return to it. The three
    // pages visited in between add nothing to the list.
    QCOMPARE(pingedPages(f, 3), QStringList({"Home", "Woodstove Troubleshooter", "Woodstove Troubleshooter"}));
}

// TooHot is opened in the same fixture after Noises has been left, so this also shows that the
// white background does not stay behind.
void Troubleshooter::onlyNoisesShowsTheWhiteBackground() {
    Fixture f;
    f.start();
    f.navigator().push<Noises>();
    Fixture::settle();
    QVERIFY(f.onWhite());
    f.pressBack();
    f.navigator().push<TooHot>();
    Fixture::settle();
    QVERIFY(!f.onWhite());
}

// The moc include that follows is needed because the Q_OBJECT class is declared in a source file,
// and it has to come after the class.
QTEST_MAIN(Troubleshooter)
#include "tst_troubleshooter.moc"
