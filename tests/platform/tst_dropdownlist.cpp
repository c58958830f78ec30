/*
 * Drives a drop-down list by taps, the back key and direct calls, and checks what it shows, which
 * row is chosen and when it signals a change. Every test makes its own Fixture and passes it to
 * open, which puts up a screen of ten rows and returns its list. Tests tell an open list from a
 * closed one by whether the rows widget can be found. Signal spies are attached after any
 * preparing pick, so they count only the action under test.
 */
#include "platform/controls/DropDownList.h"
#include "platform/controls/Page.h"
#include "support/Fixture.h"

#include <QListWidget>
#include <QSignalSpy>
#include <QVBoxLayout>

namespace {

// A screen holding one drop-down list of ten sizes, each row with a label, data and one more field.
class DropDownScreen : public View {
    Q_OBJECT
public:
    DropDownScreen() {
        setTitle(QStringLiteral("Drop-down"));
        auto* page = new Page;
        list = new DropDownList(QStringLiteral("cmboSize"));
        list->setPrompt(QStringLiteral("Choose a size"));
        QList<Record> rows;
        // Row 3 gets the label "6 in.", data 6 and area 30, so mixing up the index with a field
        // shows in the checks.
        for (int i = 0; i < 10; ++i)
            rows << Record{{"label", QStringLiteral("%1 in.").arg(i + 3)}, {"data", i + 3}, {"area", i * 10}};
        list->setRows(rows);
        page->column()->addWidget(list);
        page->column()->addStretch();
        addElement(page);
    }
    // Set in the constructor and handed out by open; use it only while the screen is alive.
    DropDownList* list;
};

} // namespace

class DropDownListTest : public QObject {
    Q_OBJECT
private slots:
    void startsWithNothingChosen();
    void openShowsEightRowsOrMoreAndCancel();
    void pickingRowChoosesAndReportsIt_data();
    void pickingRowChoosesAndReportsIt();
    void closingWithoutPickingChangesNothing_data();
    void closingWithoutPickingChangesNothing();
    void pickingChosenRowAgainReportsNothing();
    void programChoiceReportsNothing_data();
    void programChoiceReportsNothing();
    void newRowsClearTheChoice();
    void openListShowsTheChosenRow();

private:
    // The fixture must be started before the push, and events are settled before the current
    // screen is read. The cast is unchecked, so the pushed screen has to be the current one by
    // then.
    DropDownList* open(Fixture& f) {
        f.start();
        f.navigator().push<DropDownScreen>();
        Fixture::settle();
        return static_cast<DropDownScreen*>(f.current())->list;
    }
};

void DropDownListTest::startsWithNothingChosen() {
    Fixture f;
    DropDownList* list = open(f);
    QCOMPARE(list->selectedIndex(), -1);
    QVERIFY(!list->selectedItem().has_value());
    QVERIFY(list->text().startsWith(QStringLiteral("Choose a size")));
    QVERIFY(!f.find<QWidget>(DropDownList::rowsId));
}

void DropDownListTest::openShowsEightRowsOrMoreAndCancel() {
    Fixture f;
    open(f);
    FLUMORA_TAP(f, "cmboSize");
    auto* rows = f.find<QListWidget>(DropDownList::rowsId);
    QVERIFY(rows && rows->isVisible());
    QCOMPARE(rows->count(), 10);
    QCOMPARE(rows->item(0)->text(), QStringLiteral("3 in."));
    QCOMPARE(rows->item(9)->text(), QStringLiteral("12 in."));
    // The division below drops fractions and so counts whole rows: with 48 pixel rows, a viewport
    // of 400 gives 8 and one of 380 gives 7.
    const int rowHeight = rows->visualItemRect(rows->item(0)).height();
    // Ten rows are a long list: the panel fills the screen's height, inside the screen.
    QVERIFY(rows->viewport()->height() / rowHeight >= DropDownList::visibleRows);
    // The list's corner is mapped into the screen's coordinates first, as the two rectangles can't
    // be compared otherwise.
    QVERIFY(f.current()->rect().contains(QRect(rows->mapTo(f.current(), QPoint(0, 0)), rows->size())));
    auto* cancel = f.find<QPushButton>(DropDownList::cancelId);
    QVERIFY(cancel && cancel->isVisible());
    QCOMPARE(cancel->text(), QStringLiteral("Cancel"));
}

void DropDownListTest::pickingRowChoosesAndReportsIt_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("label");
    QTest::newRow("first") << 0 << "3 in.";
    QTest::newRow("fourth, last visible") << 3 << "6 in.";
    QTest::newRow("last, scrolled to") << 9 << "12 in.";
}

void DropDownListTest::pickingRowChoosesAndReportsIt() {
    QFETCH(int, index);
    QFETCH(QString, label);
    Fixture f;
    DropDownList* list = open(f);
    // The spy has to be in place before the pick, as it records only signals sent after it is
    // made.
    QSignalSpy changed(list, &DropDownList::changed);
    QVERIFY(f.pickRow("cmboSize", index));
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.at(0).at(0).toInt(), index);
    QCOMPARE(list->selectedIndex(), index);
    QVERIFY(list->text().startsWith(label));
    // The whole row comes back, including the area field that the list doesn't show: index 9 gives
    // "12 in.", 12 and 90.
    const Record chosen = list->selectedItem().value();
    QCOMPARE(chosen.value("label").toString(), label);
    QCOMPARE(chosen.value("data").toInt(), index + 3);
    QCOMPARE(chosen.value("area").toInt(), index * 10);
    // Picking also closes the list, and the same screen stays in front.
    QVERIFY(!f.find<QWidget>(DropDownList::rowsId));
    QCOMPARE(f.currentClass(), QStringLiteral("DropDownScreen"));
}

void DropDownListTest::closingWithoutPickingChangesNothing_data() {
    QTest::addColumn<QString>("way");
    QTest::newRow("Cancel") << "cancel";
    QTest::newRow("back key") << "back";
    QTest::newRow("tap beside the panel") << "beside";
}

void DropDownListTest::closingWithoutPickingChangesNothing() {
    QFETCH(QString, way);
    Fixture f;
    DropDownList* list = open(f);
    // A row is chosen beforehand so that keeping the choice can be told apart from clearing it,
    // which would give -1.
    QVERIFY(f.pickRow("cmboSize", 2));
    QSignalSpy changed(list, &DropDownList::changed);
    const int depth = f.depth();
    FLUMORA_TAP(f, "cmboSize");
    QVERIFY(f.find<QWidget>(DropDownList::rowsId));
    if (way == "cancel") {
        FLUMORA_TAP(f, DropDownList::cancelId);
    } else if (way == "back") {
        f.pressBack();
    } else {
        QWidget* cover = f.find<QWidget>("dropDownCover");
        QVERIFY(cover);
        // Clicks near the cover's top left corner, away from the panel. The click goes straight to
        // the widget, so pending events are settled by hand afterwards.
        QTest::mouseClick(cover, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
        Fixture::settle();
    }
    QVERIFY(!f.find<QWidget>(DropDownList::rowsId));
    QCOMPARE(changed.size(), 0);
    QCOMPARE(list->selectedIndex(), 2);
    // An equal depth shows that the back key was spent on closing the list and didn't leave the
    // screen as well.
    QCOMPARE(f.depth(), depth);
    QCOMPARE(f.currentClass(), QStringLiteral("DropDownScreen"));
    // The back key works on the screen again once the list is closed.
    f.pressBack();
    QCOMPARE(f.depth(), depth - 1);
}

void DropDownListTest::pickingChosenRowAgainReportsNothing() {
    Fixture f;
    DropDownList* list = open(f);
    QVERIFY(f.pickRow("cmboSize", 5));
    QSignalSpy changed(list, &DropDownList::changed);
    QVERIFY(f.pickRow("cmboSize", 5));
    QCOMPARE(changed.size(), 0);
    // A different row must still signal, which shows that the zero above comes from the repeated
    // choice and not from a spy that hears nothing.
    QVERIFY(f.pickRow("cmboSize", 4));
    QCOMPARE(changed.size(), 1);
    QCOMPARE(list->selectedIndex(), 4);
}

void DropDownListTest::programChoiceReportsNothing_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("chosen");
    QTest::newRow("inside") << 7 << 7;
    QTest::newRow("last") << 9 << 9;
    // Ten rows have the indexes 0 to 9, so 10 is the first one outside and must leave nothing
    // chosen.
    QTest::newRow("past the end") << 10 << -1;
    QTest::newRow("negative") << -1 << -1;
}

void DropDownListTest::programChoiceReportsNothing() {
    QFETCH(int, index);
    QFETCH(int, chosen);
    Fixture f;
    DropDownList* list = open(f);
    QSignalSpy changed(list, &DropDownList::changed);
    list->setSelectedIndex(index);
    QCOMPARE(changed.size(), 0);
    QCOMPARE(list->selectedIndex(), chosen);
    // An item is present exactly when the index is 0 or more; the two must agree.
    QCOMPARE(list->selectedItem().has_value(), chosen >= 0);
    if (chosen < 0)
        QVERIFY(list->text().startsWith(QStringLiteral("Choose a size")));
}

void DropDownListTest::newRowsClearTheChoice() {
    Fixture f;
    DropDownList* list = open(f);
    QVERIFY(f.pickRow("cmboSize", 1));
    // The new set has a single row, so the old index 1 no longer points at anything. Its data is
    // text where the first rows held numbers.
    list->setRows({Record{{"label", "N/A"}, {"data", "N/A"}}});
    QCOMPARE(list->selectedIndex(), -1);
    // Picking from the new set shows that the list still opens and takes a choice after the
    // change.
    QVERIFY(f.pickRow("cmboSize", 0));
    QCOMPARE(list->selectedItem().value().value("label").toString(), QStringLiteral("N/A"));
}

void DropDownListTest::openListShowsTheChosenRow() {
    Fixture f;
    DropDownList* list = open(f);
    // Row 8 is the ninth, "11 in.", and is chosen by the program before the list is opened.
    list->setSelectedIndex(8);
    FLUMORA_TAP(f, "cmboSize");
    auto* rows = f.find<QListWidget>(DropDownList::rowsId);
    QVERIFY(rows);
    QCOMPARE(rows->currentRow(), 8);
    // Both rectangles are in viewport coordinates, so a row scrolled out of sight wouldn't
    // intersect; a row partly in view is enough.
    QVERIFY(rows->viewport()->rect().intersects(rows->visualItemRect(rows->item(8))));
}

// Widgets need a QApplication, which this main creates, unlike the guiless one used where no
// window is shown.
QTEST_MAIN(DropDownListTest)
#include "tst_dropdownlist.moc"
