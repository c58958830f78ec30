/*
 * Drives four reference pages through portrait and landscape and checks which widgets show, which
 * text and selection last, and how the layouts differ. Every test builds and starts its own
 * Fixture, opens a page by its row in the References menu and calls turn() to resize the window,
 * so no state passes from one test to the next. Inside a test the order matters: the first checks
 * count on the upright window, and values read there are compared again after the turns.
 */
#include "ReferenceTestHelpers.h"
#include "platform/controls/ItemList.h"
#include "platform/view/ViewChrome.h"
#include "ui/references/alloys.h"

#include <QLayout>
#include <QPushButton>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>

using namespace ReferenceTests;

// Pages with a layout per orientation: what each state shows, and what it keeps through turns.
class ReferenceOrientation : public QObject {
    Q_OBJECT
private slots:
    void alloyLayoutsKeepTheirOwnChoice();
    void alloyHintIsInTheLandscapeAreaWhateverTheStart();
    void appliancesSwitchListsAndTitles();
    void ovalChartFollowsTheDevice();
    void carbonMonoxidePageIsTheSameBothWays();
};

namespace {
// The lookup also finds widgets of the layout that is hidden at the moment, which lets a test read
// the landscape area while the device is upright. The area must exist on the current page, because
// the result is used at once.
QString text(Fixture& f, const char* area) {
    return f.find<QTextBrowser>(area)->toPlainText();
}
} // namespace

// The page holds two pairs of list and text area: AlloyList0 with ta0 upright, AlloyList with ta1
// sideways. A different row is chosen in each, so a choice leaking from one pair to the other
// would show up as the wrong alloy.
void ReferenceOrientation::alloyLayoutsKeepTheirOwnChoice() {
    Fixture f;
    f.start();
    QVERIFY(openEntry(f, 8));
    QVERIFY(f.find<ItemList>("AlloyList0")->isVisible());
    QVERIFY(!f.find<ItemList>("AlloyList")->isVisible());
    const QString hint = QStringLiteral("Select an alloy to the left to see information.");
    QVERIFY(!text(f, "ta0").contains(hint));

    QVERIFY(f.tapRow("AlloyList0", 2));
    const QString portraitChoice = text(f, "ta0");
    QVERIFY(portraitChoice.startsWith(QStringLiteral("316 / 316L  [Stainless Steel]")));
    QCOMPARE(text(f, "ta1"), hint);

    turn(f, true);
    QVERIFY(f.find<ItemList>("AlloyList")->isVisible());
    QVERIFY(!f.find<ItemList>("AlloyList0")->isVisible());
    // The portrait choice of row 2 must not carry over: the landscape pair still shows its hint
    // and has no selected row, which is index -1.
    QCOMPARE(text(f, "ta1"), hint);
    QCOMPARE(f.find<ItemList>("AlloyList")->selectedIndex(), -1);
    QVERIFY(f.tapRow("AlloyList", 0));
    const QString landscapeChoice = text(f, "ta1");
    QVERIFY(landscapeChoice.startsWith(QStringLiteral("321  [Stainless Steel]")));
    QCOMPARE(text(f, "ta0"), portraitChoice);

    // Turning both ways once more shows that each pair keeps its own row, 2 upright and 0
    // sideways, and is not reset when it comes back into view.
    turn(f, false);
    QCOMPARE(text(f, "ta0"), portraitChoice);
    QCOMPARE(f.find<ItemList>("AlloyList0")->selectedIndex(), 2);
    turn(f, true);
    QCOMPARE(text(f, "ta1"), landscapeChoice);
    QCOMPARE(f.find<ItemList>("AlloyList")->selectedIndex(), 0);
    QCOMPARE(f.currentClass(), QStringLiteral("alloys"));
}

void ReferenceOrientation::alloyHintIsInTheLandscapeAreaWhateverTheStart() {
    Fixture f;
    f.start();
    QVERIFY(openEntry(f, 8));
    QVERIFY(f.tapRow("AlloyList0", 0));
    // Opening the About screen and going back creates the page anew, which is what clears the
    // portrait selection. A turn alone would keep it, as the test above shows.
    QVERIFY(f.chooseMenuItem("btnAbout"));
    f.pressBack();
    QCOMPARE(f.currentClass(), QStringLiteral("alloys"));
    QCOMPARE(f.find<ItemList>("AlloyList0")->selectedIndex(), -1);
    QVERIFY(!text(f, "ta0").contains(QStringLiteral("[Stainless Steel]")));
    turn(f, true);
    QCOMPARE(text(f, "ta1"), QStringLiteral("Select an alloy to the left to see information."));
}

void ReferenceOrientation::appliancesSwitchListsAndTitles() {
    Fixture f;
    f.start();
    QVERIFY(openEntry(f, 10));
    // The second round starts from a page that has already been sideways, so it also catches a
    // list or title left behind by the first landscape layout.
    for (int turnNo = 0; turnNo < 2; ++turnNo) {
        QCOMPARE(f.title(), QStringLiteral("Appl. Catagories"));
        QVERIFY(f.find<QWidget>("hGroup")->isVisible());
        QVERIFY(f.find<ItemList>("appList")->isVisible());
        // The landscape list may not exist before the first turn, so both a missing and a hidden
        // appList2 pass here.
        QVERIFY(!f.find<ItemList>("appList2") || !f.find<ItemList>("appList2")->isVisible());
        turn(f, true);
        QCOMPARE(f.title(), QStringLiteral("Appliance Catagory Definitions"));
        QVERIFY(f.find<ItemList>("appList2")->isVisible());
        QVERIFY(!f.find<ItemList>("appList")->isVisible());
        turn(f, false);
    }
    const QList<Record> categories = f.find<ItemList>("appList")->rows();
    QStringList names;
    for (const Record& row : categories)
        names.append(row.value("sName").toString());
    QVERIFY(names.contains("Category I") && names.contains("Category II") && names.contains("Category III") &&
            names.contains("Category IV"));
    for (const Record& row : categories)
        QVERIFY(!row.value("sDesc").toString().isEmpty());
    // Four turns have happened by now, yet there are just two pings: one from the main menu and
    // one from opening the page.
    QCOMPARE(pings(f, 2), (QStringList{"Home", "Appliance Types"}));
}

void ReferenceOrientation::ovalChartFollowsTheDevice() {
    Fixture f;
    f.start();
    QVERIFY(openEntry(f, 13));
    // The browsers of both layouts share one object name, so a lookup by name could return the
    // hidden one. The cast on the last return gives both returns the same type, which the lambda
    // needs to deduce its result; null means no table is visible.
    auto visibleTable = [&f] {
        for (auto* table : f.current()->findChildren<QTextBrowser*>("ovalTable"))
            if (table->isVisible())
                return table;
        return static_cast<QTextBrowser*>(nullptr);
    };
    QTextBrowser* upright = visibleTable();
    QVERIFY(upright);
    QCOMPARE(upright->parentWidget()->layout()->contentsMargins().top(), 20);
    // A real table, with text at the page's size: one row per oval size of the eight round liners.
    QTextTable* table = nullptr;
    // A QTextTable is a kind of QTextFrame, so the cast picks the table out of the top-level
    // frames and gives null for the others.
    for (QTextFrame* frame : upright->document()->rootFrame()->childFrames())
        if (auto* found = qobject_cast<QTextTable*>(frame))
            table = found;
    QVERIFY(table);
    QCOMPARE(table->columns(), 4);
    // The 1 is the heading row, which is why the search further down starts at row 1.
    QCOMPARE(table->rows(), 1 + 24);
    QVERIFY(upright->font().pixelSize() >= 14);
    // Selects from the first to the last cursor position inside the cell, so only that cell's text
    // comes back.
    const auto cellText = [table](int row, int column) {
        const QTextTableCell cell = table->cellAt(row, column);
        QTextCursor cursor = cell.firstCursorPosition();
        cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
        return cursor.selectedText();
    };
    // Hand-checked: an 8 in. liner (circumference 25.13 in.) squeezed to 5.5 in. wide is
    // 5.5 + 1.5708 x 2.5 = 9.43 in. long, with 23.76 + 5.5 x 3.93 = 45.4 sq in. of area.
    int row = -1;
    // The size text has non-breaking spaces around the multiplication sign, so ordinary spaces
    // would not match. The row stays -1 if no cell fits, and the check after the loop then fails.
    for (int r = 1; r < table->rows(); ++r)
        if (cellText(r, 2) == QString::fromUtf8("5.5\u00A0×\u00A09.43"))
            row = r;
    QVERIFY(row > 0);
    QCOMPARE(cellText(row, 3), QStringLiteral("45.4"));
    // The first data row belongs to the 3 in. liner: 3.1416 x 9 / 4 = 7.07, shown as 7.1.
    QCOMPARE(cellText(1, 0), QStringLiteral("3"));
    QCOMPARE(cellText(1, 1), QStringLiteral("7.1"));

    turn(f, true);
    QTextBrowser* sideways = visibleTable();
    // The pointers must differ: landscape shows another browser, not the upright one with new
    // margins.
    QVERIFY(sideways && sideways != upright);
    QCOMPARE(sideways->parentWidget()->layout()->contentsMargins().top(), 0);
}

void ReferenceOrientation::carbonMonoxidePageIsTheSameBothWays() {
    Fixture f;
    f.start();
    QVERIFY(openEntry(f, 9));
    const QString upright = text(f, "coText");
    const QStringList headings{"Possible Sources of Excessive CO Levels",
                               "Problems to Expect from Various levels of CO", "Symptoms of CO poisoning",
                               "What to do for CO Poisoning"};
    // Starting at -1 lets the first heading stand at position 0. A missing heading also gives -1,
    // so the same comparison catches both absence and wrong order.
    int last = -1;
    for (const QString& heading : headings) {
        const int at = upright.indexOf(heading);
        QVERIFY2(at > last, qPrintable(heading));
        last = at;
    }
    auto* document = f.find<QTextBrowser>("coText")->document();
    QList<int> items(4, 0);
    int section = -1;
    QStringList concentrations;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        // The section changes before the list check below, so each list item counts towards the
        // last heading met.
        for (int i = 0; i < headings.size(); ++i)
            if (block.text().contains(headings[i]))
                section = i;
        if (block.textList()) {
            ++items[section];
            // Keeps the part before the first space, so an item that begins with "70-200" and a
            // space gives "70-200".
            if (section == 1)
                concentrations.append(block.text().section(QLatin1Char(' '), 0, 0));
            // The first item under the fourth heading has to be a warning in capitals that ends
            // with an exclamation mark.
            if (section == 3 && items[section] == 1) {
                QCOMPARE(block.text(), block.text().toUpper());
                QVERIFY(block.text().endsWith(QLatin1Char('!')));
            }
        }
    }
    QCOMPARE(items, (QList<int>{5, 6, 16, 4}));
    QCOMPARE(concentrations, (QStringList{"35", "70-200", "800", "1000", "3200", "12,800"}));

    auto* menu = f.current()->chrome()->findChild<QPushButton*>("visitus");
    // Distance from the page's right edge to the button's right edge, measured in page
    // coordinates. Being relative to the page width, it can be compared again after the window has
    // been resized.
    const int uprightRight = menu->mapTo(f.current(), QPoint(menu->width(), 0)).x() - f.current()->width();
    turn(f, true);
    QCOMPARE(text(f, "coText"), upright);
    QVERIFY(menu->styleSheet().contains(QStringLiteral("margin-right: 33px")));
    turn(f, false);
    // The extra margin belongs to landscape only; turning back must remove it and put the button
    // exactly where it was.
    QVERIFY(menu->styleSheet().isEmpty());
    QCOMPARE(menu->mapTo(f.current(), QPoint(menu->width(), 0)).x() - f.current()->width(), uprightRight);
    QCOMPARE(pings(f, 2), (QStringList{"Home", "CO"}));
}

// The test class is declared in this source file, so the moc output has to be included here, after
// the class.
QTEST_MAIN(ReferenceOrientation)
#include "tst_reference_orientation.moc"
