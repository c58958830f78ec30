#include "core/chasecovers/ChaseCoverStore.h"
#include "platform/Database.h"
#include "platform/Http.h"
#include "platform/controls/BusyIndicator.h"
#include "platform/controls/TextInput.h"
#include "support/Fixture.h"
#include "support/HostileReplies.h"
#include "support/PdfProbe.h"
#include "support/ServiceStandIn.h"
#include "ui/chasecovers/order2Cover.h"
#include "ui/chasecovers/orderCover.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

const QString dbName = QStringLiteral("chasecovers.db");

// Can be called again and again within a test: copying the template leaves an existing private
// copy and its rows in place. Rows added by one call are still there for the next.
ChaseCoverStore store(Fixture& f) {
    return ChaseCoverStore(f.storage().copyTemplate(dbName));
}

// Reads the file directly instead of asking the screens, so a check sees what was really saved.
// The order by ID puts the design stored first at the front.
QList<Record> storedCovers(Fixture& f) {
    Database db(f.privatePath(dbName), Database::Mode::ReadOnly);
    return db.query(QStringLiteral("SELECT * FROM covers ORDER BY ID"));
}

// The name is under "name" here, while the table and the screens use "refName". The measurements
// all differ, so a value that lands in the wrong column or on the wrong line of the sheet shows
// up.
const Record oneHoleDesign{{"name", "Cover 12 A"}, {"W", "30"},         {"L", "40"},    {"D1", "8"},
                           {"a1", "12"},           {"a2", "15"},        {"skirt", "3"}, {"collar", "2"},
                           {"xBend", "Yes"},       {"dripLedge", "No"}, {"holes", 1}};
// Has its own values for D2, b1 and b2, and the opposite Yes and No answers to the one-hole
// design.
const Record twoHoleDesign{{"name", "Twin"}, {"W", "48"},     {"L", "36"},          {"D1", "8"},  {"D2", "6"},
                           {"a1", "10"},     {"a2", "12"},    {"b1", "30"},         {"b2", "14"}, {"skirt", "4"},
                           {"collar", "3"},  {"xBend", "No"}, {"dripLedge", "Yes"}, {"holes", 2}};
// The plus, ampersand and equals signs in the email have a meaning in form data, so an upload that
// does not encode them properly would deliver a different address.
const Record company{{"cName", "Top Flue Sweeps"},
                     {"name", "Ann Flint"},
                     {"address", "1 Elm St"},
                     {"city", "Springfield"},
                     {"state", "IL"},
                     {"zip", "62701"},
                     {"phone", "555-0101"},
                     {"email", "ann+orders&x=1@flue.example"}};

// The screens from the top of the stack down, found by going back until the main menu.
QStringList unwind(Fixture& f) {
    // Going back uses up the stack, so this has to be the last look a test takes at the screens.
    // The limit of 12 ends the loop if Back never reaches the main menu. The main menu itself is
    // the last entry.
    QStringList classes;
    for (int i = 0; i < 12 && f.current(); ++i) {
        classes << f.currentClass();
        if (f.currentClass() == QLatin1String("FlumoraMainView"))
            break;
        f.pressBack();
    }
    return classes;
}

QString textOf(Fixture& f, const QString& id) {
    auto* input = f.find<QLineEdit>(id);
    // A missing field gives a readable text that fails the comparison, instead of a crash on a
    // null pointer.
    return input ? input->text() : QStringLiteral("<no %1>").arg(id);
}

// The words on the baseline y (mm) of the sheet's first page from x on, before the next column.
QString sheetText(const PdfProbe& probe, double x, double y, double size, double columnEnd = 216) {
    QList<PdfProbe::Word> line;
    for (const PdfProbe::Word& word : probe.wordsOnPage(1)) {
        // The probe derives the baseline from the font size, so the caller must pass the size the
        // line was printed in. Words within 0.6 mm of the height belong to the line; a word that
        // starts at the next column does not.
        if (qAbs(word.baseline(size) - y) < 0.6 && word.x > x - 0.6 && word.x < columnEnd - 0.6)
            line << word;
    }
    std::sort(line.begin(), line.end(), [](const auto& a, const auto& b) { return a.x < b.x; });
    QStringList texts;
    for (const PdfProbe::Word& word : line)
        texts << word.text;
    // A line that begins too far to the right is reported with its position, so the comparison
    // checks the place as well as the words. With no word on the line the result is empty, which
    // lets a test ask for a blank spot.
    if (!line.isEmpty() && qAbs(line.first().x - x) > 0.6)
        return QStringLiteral("<starts at %1>").arg(line.first().x);
    return texts.join(QLatin1Char(' '));
}

} // namespace

class ChaseCovers : public QObject {
    Q_OBJECT
private slots:
    void listCopiesTemplateAndPings();
    void rowOpensDetailByHoles_data();
    void rowOpensDetailByHoles();
    void waysOut_data();
    void waysOut();
    void savesEveryFieldEmpty_data();
    void savesEveryFieldEmpty();
    void updateRewritesItsColumnsOnly_data();
    void updateRewritesItsColumnsOnly();
    void popUpRules();
    void focusOnCreation();
    void detailShowsStoredValuesAndPassesThemOn();
    void deletionById();
    void companyInsertThenUpdateEnablesOrdering();
    void radioRule();
    void sheetLayout_data();
    void sheetLayout();
    void sheetFileNameAndUpload_data();
    void sheetFileNameAndUpload();
    void failedUploadKeepsFile_data();
    void failedUploadKeepsFile();
    void leavingWhileUploadingStillDeletesFile();
    void secondOrderOfSameNameIsRefused();
    void serviceStandInKeepsTheOrder();

private:
    // Starts the app itself, so a test using it must not call start() again, and anything that has
    // to be in place before the start comes earlier. A failed check in here marks the test as
    // failed but returns only from this helper.
    void openList(Fixture& f) {
        f.start();
        FLUMORA_TAP(f, "btnForms");
        FLUMORA_TAP(f, "btnChaseCovers");
        QCOMPARE(f.currentClass(), QStringLiteral("chaseMain"));
    }
    // Opens the order screen of the stored design at the list position index.
    void openOrder(Fixture& f, int index) {
        QVERIFY(f.tapRow("coverList", index));
        FLUMORA_TAP(f, "btnOrder");
    }
    // The design forms are filled through a pop-up: tapping the field opens it, the text goes into
    // its entry box, and btnAdd copies it to the field.
    void enter(Fixture& f, const QString& field, const QString& text) {
        QVERIFY(f.tap(field));
        QVERIFY(f.clearText("tiEntry"));
        QVERIFY(f.type("tiEntry", text));
        QVERIFY(f.tap("btnAdd"));
    }
};

void ChaseCovers::listCopiesTemplateAndPings() {
    Fixture f;
    // The private database must not exist yet, or the later check would not show that opening the
    // list created it.
    QVERIFY(!QFile::exists(f.privatePath(dbName)));
    openList(f);
    QVERIFY(QFile::exists(f.privatePath(dbName)));
    QCOMPARE(f.title(), QStringLiteral("Chase Covers"));
    QCOMPARE(f.find<QListWidget>("coverList")->count(), 0);
    QVERIFY(f.find<QLabel>("emptyHint")->isVisible());
    QVERIFY(f.server().waitForRequests(2));
    QCOMPARE(f.server().requestsTo("/mobileTrack.php").last().queryValue("page"), QStringLiteral("Chase Covers"));
    // The row is added while the list is on display; it appears only after Back has created the
    // list again.
    QVERIFY(store(f).insertOneHole(oneHoleDesign));
    FLUMORA_TAP(f, "btnAddNew");
    QCOMPARE(f.currentClass(), QStringLiteral("SelectChase"));
    QCOMPARE(f.title(), QStringLiteral("Select Number of Holes"));
    QVERIFY(!f.find<QWidget>("button1"));
    QVERIFY(!f.find<QWidget>("visitus"));
    f.pressBack();
    // Re-created by Back: pinged again, re-read, the private copy kept.
    QCOMPARE(f.find<QListWidget>("coverList")->count(), 1);
    QVERIFY(!f.find<QLabel>("emptyHint")->isVisible());
    QVERIFY(f.server().waitForRequests(3));
    // Counted by page name, because the ping from the start goes to the same path.
    int pings = 0;
    for (const auto& request : f.server().requestsTo("/mobileTrack.php"))
        pings += request.queryValue("page") == QLatin1String("Chase Covers");
    QCOMPARE(pings, 2);
}

// Only the value 1, as a number or as text, opens the one-hole screen. Other counts, words and a
// missing value all lead to the two-hole screen.
void ChaseCovers::rowOpensDetailByHoles_data() {
    QTest::addColumn<QVariant>("holes");
    QTest::addColumn<QString>("screen");
    QTest::newRow("1") << QVariant(1) << "chaseData";
    QTest::newRow("1 as text") << QVariant("1") << "chaseData";
    QTest::newRow("2") << QVariant(2) << "chaseData2";
    QTest::newRow("3") << QVariant(3) << "chaseData2";
    QTest::newRow("text") << QVariant("one") << "chaseData2";
    QTest::newRow("no value") << QVariant() << "chaseData2";
}

void ChaseCovers::rowOpensDetailByHoles() {
    QFETCH(QVariant, holes);
    QFETCH(QString, screen);
    Fixture f;
    openList(f);
    // Written with plain SQL so that holes can take values such as the word one or null.
    QVERIFY(Database(f.privatePath(dbName))
                .exec(QStringLiteral("INSERT INTO covers (refName, holes) VALUES ('X', :holes)"), {{"holes", holes}}));
    // Leaving the list and opening it again makes it read the new row.
    f.pressBack();
    FLUMORA_TAP(f, "btnChaseCovers");
    QVERIFY(f.tapRow("coverList", 0));
    QCOMPARE(f.currentClass(), screen);
    QVERIFY(f.find<QWidget>("button1"));
    QVERIFY(!f.find<QWidget>("visitus"));
    QVERIFY(f.onWhite());
}

// Each row starts from the list. With holes 0 the taps begin there; with 1 or 2 a design of that
// kind is stored and opened first. The stack column gives the screens expected afterwards, from
// the top down to the main menu, and covers the number of designs left in the table.
void ChaseCovers::waysOut_data() {
    QTest::addColumn<int>("holes");
    QTest::addColumn<QStringList>("taps");
    QTest::addColumn<QStringList>("stack");
    QTest::addColumn<int>("covers");
    const QString list = "chaseMain";
    // The part of the stack that lies under whatever a row opens: the list the test began with,
    // then the forms menu and the main menu.
    const QStringList below{"chaseMain", "Forms", "FlumoraMainView"};
    // clang-format off
    QTest::newRow("create 1, Save") << 0 << QStringList{"btnAddNew", "btn1Hole", "btnSave"} << QStringList{list, "create1Hole", "SelectChase"} + below << 1;
    // Cancel puts a new list in the place of the form, so the form is missing from the stack.
    // After Save the form stays below the new list.
    QTest::newRow("create 1, Cancel") << 0 << QStringList{"btnAddNew", "btn1Hole", "btnCancel"} << QStringList{list, "SelectChase"} + below << 0;
    QTest::newRow("create 2, Save") << 0 << QStringList{"btnAddNew", "btn2Hole", "btnSave"} << QStringList{list, "create2Hole", "SelectChase"} + below << 1;
    QTest::newRow("create 2, Cancel") << 0 << QStringList{"btnAddNew", "btn2Hole", "btnCancel"} << QStringList{list, "SelectChase"} + below << 0;
    QTest::newRow("create 1, back key") << 0 << QStringList{"btnAddNew", "btn1Hole", "back"} << QStringList{"SelectChase"} + below << 0;
    QTest::newRow("update 1, Save") << 1 << QStringList{"btnModify", "btnSave"} << QStringList{list, "update1Chase", "chaseData"} + below << 1;
    // This form stays on the stack after Cancel, while the two-hole editor is replaced by the
    // list. The two expectations differ on purpose, so keep them apart when changing either
    // screen.
    QTest::newRow("update 1, Cancel") << 1 << QStringList{"btnModify", "btnCancel"} << QStringList{list, "update1Chase", "chaseData"} + below << 1;
    QTest::newRow("update 2, Save") << 2 << QStringList{"btnModify", "btnSave"} << QStringList{list, "update2Chase", "chaseData2"} + below << 1;
    QTest::newRow("update 2, Cancel") << 2 << QStringList{"btnModify", "btnCancel"} << QStringList{list, "chaseData2"} + below << 1;
    QTest::newRow("update 1, back key") << 1 << QStringList{"btnModify", "back"} << QStringList{"chaseData"} + below << 1;
    // The confirmation screen gives way to a new list, but the detail screen of the deleted design
    // remains below it.
    QTest::newRow("delete, confirm") << 1 << QStringList{"btnDelete", "btnConfirmDelete"} << QStringList{list, "chaseData"} + below << 0;
    QTest::newRow("delete, Cancel") << 2 << QStringList{"btnDelete", "btnCancel"} << QStringList{"chaseData2"} + below << 1;
    QTest::newRow("delete, back key") << 1 << QStringList{"btnDelete", "back"} << QStringList{"chaseData"} + below << 1;
    QTest::newRow("order, Cancel") << 1 << QStringList{"btnOrder", "btnCancel"} << QStringList{"chaseData"} + below << 1;
    // clang-format on
}

void ChaseCovers::waysOut() {
    QFETCH(int, holes);
    QFETCH(QStringList, taps);
    QFETCH(QStringList, stack);
    QFETCH(int, covers);
    Fixture f;
    openList(f);
    if (holes) {
        // Stored only after the list has been opened, so the list has to be left and entered again
        // before the row can be tapped.
        holes == 1 ? store(f).insertOneHole(oneHoleDesign) : store(f).insertTwoHole(twoHoleDesign);
        f.pressBack();
        FLUMORA_TAP(f, "btnChaseCovers");
        QVERIFY(f.tapRow("coverList", 0));
    }
    for (const QString& tap : taps) {
        if (tap == "back")
            f.pressBack();
        else
            FLUMORA_TAP(f, tap);
    }
    // Checked before unwind(), which takes the screens apart.
    QCOMPARE(storedCovers(f).size(), covers);
    QCOMPARE(unwind(f), stack);
}

void ChaseCovers::savesEveryFieldEmpty_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("holes");
    QTest::newRow("one hole") << "btn1Hole" << 1;
    QTest::newRow("two holes") << "btn2Hole" << 2;
}

void ChaseCovers::savesEveryFieldEmpty() {
    QFETCH(QString, button);
    QFETCH(int, holes);
    Fixture f;
    openList(f);
    FLUMORA_TAP(f, "btnAddNew");
    FLUMORA_TAP(f, button);
    QCOMPARE(f.onWhite(), true);
    QVERIFY(!f.find<QWidget>("button1"));
    FLUMORA_TAP(f, "btnSave");
    QCOMPARE(f.currentClass(), QStringLiteral("chaseMain"));
    QCOMPARE(f.find<QListWidget>("coverList")->count(), 1);
    const Record row = storedCovers(f).first();
    // Fields left blank are stored as empty text, not as null; QString() alone would match both,
    // hence the separate null check.
    for (const char* column : {"refName", "W", "L", "D1", "a1", "a2", "skirt", "collar"}) {
        QVERIFY2(!row.value(column).isNull(), column);
        QCOMPARE(row.value(column).toString(), QString());
    }
    // A one-hole design leaves the second-hole columns null, while a two-hole design stores them
    // as empty text.
    for (const char* column : {"D2", "b1", "b2"})
        QCOMPARE(row.value(column).isNull(), holes == 1);
    // Boxes that were never ticked are saved as the word No.
    QCOMPARE(row.value("xBend").toString(), QStringLiteral("No"));
    QCOMPARE(row.value("dripLedge").toString(), QStringLiteral("No"));
    QCOMPARE(row.value("holes").toInt(), holes);
}

void ChaseCovers::updateRewritesItsColumnsOnly_data() {
    QTest::addColumn<int>("holes");
    QTest::newRow("one hole") << 1;
    QTest::newRow("two holes") << 2;
}

void ChaseCovers::updateRewritesItsColumnsOnly() {
    QFETCH(int, holes);
    Fixture f;
    openList(f);
    // A stored "yes" is not "Yes"; the second-hole columns hold values the one-hole editor must keep.
    QVERIFY(Database(f.privatePath(dbName))
                .exec(QStringLiteral("INSERT INTO covers (refName, W, D2, b1, b2, xBend, dripLedge, holes) "
                                     "VALUES ('Old', '30', '6', '7', '8', 'Yes', 'yes', :holes)"),
                      {{"holes", holes}}));
    f.pressBack();
    FLUMORA_TAP(f, "btnChaseCovers");
    QVERIFY(f.tapRow("coverList", 0));
    FLUMORA_TAP(f, "btnModify");
    QCOMPARE(f.currentClass(), holes == 1 ? QStringLiteral("update1Chase") : QStringLiteral("update2Chase"));
    QCOMPARE(textOf(f, "iName"), QStringLiteral("Old"));
    QCOMPARE(textOf(f, "iW"), QStringLiteral("30"));
    // Only the exact text Yes ticks a box, so the lower-case yes loads as unticked and is written
    // back as No further down.
    QVERIFY(f.find<QCheckBox>("iX")->isChecked());
    QVERIFY(!f.find<QCheckBox>("iDL")->isChecked());
    QCOMPARE(f.find<QWidget>("iD2") != nullptr, holes == 2);
    enter(f, "iName", "New name");
    enter(f, "iSkirt", "5");
    FLUMORA_TAP(f, "btnSave");
    QCOMPARE(f.currentClass(), QStringLiteral("chaseMain"));
    const Record row = storedCovers(f).first();
    QCOMPARE(row.value("refName").toString(), QStringLiteral("New name"));
    QCOMPARE(row.value("skirt").toString(), QStringLiteral("5"));
    QCOMPARE(row.value("dripLedge").toString(), QStringLiteral("No"));
    QCOMPARE(row.value("xBend").toString(), QStringLiteral("Yes"));
    // The one-hole editor has no field for D2 or b2, so these values survive only if its update
    // leaves the columns out. The two-hole editor loads them and writes the same values back.
    QCOMPARE(row.value("D2").toString(), QStringLiteral("6"));
    QCOMPARE(row.value("b2").toString(), QStringLiteral("8"));
    QCOMPARE(row.value("holes").toInt(), holes);
    // Back shows the editor and then the detail screen from the row as it was.
    f.pressBack();
    QCOMPARE(textOf(f, "iName"), QStringLiteral("Old"));
    f.pressBack();
    // The row had no skirt when it was opened. The 5 is in the database by now, but this screen
    // still shows the record it was given.
    QCOMPARE(f.find<QLabel>("lblskirt")->text(), QString());
}

void ChaseCovers::popUpRules() {
    Fixture f;
    openList(f);
    FLUMORA_TAP(f, "btnAddNew");
    FLUMORA_TAP(f, "btn2Hole");
    QVERIFY(f.tap("iName"));
    // The first name belongs to the element in front. The name field brings up a different pop-up
    // from the measurement fields.
    QCOMPARE(f.elementNames().first(), QStringLiteral("popUpString"));
    QCOMPARE(f.find<QLabel>("lblSelected")->text(), QStringLiteral("Name:"));
    QVERIFY(f.type("tiEntry", "Garage"));
    // A second field closes the first pop-up without copying its entry.
    QVERIFY(f.tap("ia1"));
    QCOMPARE(textOf(f, "iName"), QString());
    QCOMPARE(f.elementNames().first(), QStringLiteral("popUp"));
    // Counts both kinds together, so opening one must have closed the other.
    QCOMPARE(f.elementNames().count(QStringLiteral("popUp")) + f.elementNames().count(QStringLiteral("popUpString")),
             1);
    QCOMPARE(f.find<QLabel>("lblSelected")->text(), QStringLiteral("a1: "));
    QVERIFY(f.type("tiEntry", "12.5"));
    QVERIFY(f.tap("btnAdd"));
    QCOMPARE(textOf(f, "ia1"), QStringLiteral("12.5"));
    QVERIFY(f.tap("iD"));
    QCOMPARE(f.find<QLabel>("lblSelected")->text(), QStringLiteral("Diameter (D)"));
    // The 12.5 from the pop-up before must not carry over into this one.
    QCOMPARE(f.find<QLineEdit>("tiEntry")->text(), QString());
    QVERIFY(f.tap("btnClose"));
    // With the pop-up closed, the page itself is in front again.
    QCOMPARE(f.elementNames().first(), QStringLiteral("page"));
    // What a pop-up holds at Save is not saved.
    QVERIFY(f.tap("iW"));
    QVERIFY(f.type("tiEntry", "99"));
    FLUMORA_TAP(f, "btnSave");
    const Record row = storedCovers(f).first();
    QCOMPARE(row.value("a1").toString(), QStringLiteral("12.5"));
    // The 99 was typed but never taken over with btnAdd, so the field stayed empty and Save wrote
    // that.
    QCOMPARE(row.value("W").toString(), QString());
}

// The two form screens differ here: the two-hole form puts the focus in the name field at once,
// the one-hole form leaves every text input without it.
void ChaseCovers::focusOnCreation() {
    Fixture f;
    openList(f);
    FLUMORA_TAP(f, "btnAddNew");
    FLUMORA_TAP(f, "btn2Hole");
    QCOMPARE(QApplication::focusWidget(), f.find<QWidget>("iName"));
    f.pressBack();
    FLUMORA_TAP(f, "btn1Hole");
    QVERIFY(!qobject_cast<TextInput*>(QApplication::focusWidget()));
}

void ChaseCovers::detailShowsStoredValuesAndPassesThemOn() {
    Fixture f;
    openList(f);
    QVERIFY(store(f).insertTwoHole(twoHoleDesign));
    f.pressBack();
    FLUMORA_TAP(f, "btnChaseCovers");
    QVERIFY(f.tapRow("coverList", 0));
    QCOMPARE(f.currentClass(), QStringLiteral("chaseData2"));
    const QList<QPair<const char*, const char*>> shown{{"lblW", "48"},     {"lblL", "36"},          {"lblD1", "8"},
                                                       {"lbla1", "10"},    {"lbla2", "12"},         {"lblD2", "6"},
                                                       {"lblb1", "30"},    {"lblb2", "14"},         {"lblskirt", "4"},
                                                       {"lblcollar", "3"}, {"lbldripLedge", "Yes"}, {"lblxBend", "No"}};
    // The shown values are the stored ones without any unit; the inch marks come in only on the
    // printed sheet.
    for (const auto& [label, value] : shown)
        QCOMPARE(f.find<QLabel>(label)->text(), QString::fromLatin1(value));
    QVERIFY(!f.find<QLabel>("img")->pixmap().isNull());
    FLUMORA_TAP(f, "btnModify");
    // The editor receives the whole design as its data object, including the second-hole values.
    QCOMPARE(f.current()->data().value("b1").toString(), QStringLiteral("30"));
    QCOMPARE(textOf(f, "ib2"), QStringLiteral("14"));
    f.pressBack();
    FLUMORA_TAP(f, "btnDelete");
    // The delete screen gets only what it needs: the ID to delete by and the name to show.
    QCOMPARE(f.current()->data().keys(), (QStringList{"ID", "refName"}));
    QCOMPARE(f.find<QLabel>("lblName")->text(), QStringLiteral("Twin"));
}

void ChaseCovers::deletionById() {
    Fixture f;
    openList(f);
    // Two designs with the same content can be told apart only by their ID, so deleting by name
    // would remove both.
    QVERIFY(store(f).insertOneHole(oneHoleDesign));
    QVERIFY(store(f).insertOneHole(oneHoleDesign));
    f.pressBack();
    FLUMORA_TAP(f, "btnChaseCovers");
    QCOMPARE(f.find<QListWidget>("coverList")->count(), 2);
    const QVariant kept = storedCovers(f).first().value("ID");
    // The second row is the one deleted, so the first stored ID must be the one that remains.
    QVERIFY(f.tapRow("coverList", 1));
    FLUMORA_TAP(f, "btnDelete");
    QCOMPARE(f.title(), QStringLiteral("Delete Chase Cover"));
    FLUMORA_TAP(f, "btnConfirmDelete");
    QCOMPARE(f.currentClass(), QStringLiteral("chaseMain"));
    QCOMPARE(f.find<QListWidget>("coverList")->count(), 1);
    QCOMPARE(storedCovers(f).first().value("ID"), kept);
    // Back shows the deleted design from its data object; Modify then changes no row.
    f.pressBack();
    QCOMPARE(f.currentClass(), QStringLiteral("chaseData"));
    FLUMORA_TAP(f, "btnModify");
    enter(f, "iName", "Ghost");
    FLUMORA_TAP(f, "btnSave");
    // The editor still holds the ID of the deleted row. Saving with it neither brings the design
    // back nor touches the one that is left.
    QCOMPARE(storedCovers(f).size(), 1);
    QCOMPARE(storedCovers(f).first().value("refName").toString(), QStringLiteral("Cover 12 A"));
}

// Follows the order screen from having no company to having one. Saving the company returns to the
// order screen, which then shows the address and enables its button; a second visit changes the
// same row instead of adding another.
void ChaseCovers::companyInsertThenUpdateEnablesOrdering() {
    Fixture f;
    openList(f);
    QVERIFY(store(f).insertOneHole(oneHoleDesign));
    f.pressBack();
    FLUMORA_TAP(f, "btnChaseCovers");
    openOrder(f, 0);
    QCOMPARE(f.currentClass(), QStringLiteral("orderCover"));
    QCOMPARE(f.find<QLabel>("lblcompanyInfo")->text(), QString());
    QVERIFY(!f.find<QPushButton>("btnOrder")->isEnabled());
    // The greyed button says why beside it.
    QVERIFY(f.find<QLabel>("lblNoCompany")->isVisible());
    QVERIFY(f.find<QLabel>("lblNoCompany")->text().contains("Company Info"));
    FLUMORA_TAP(f, "btnNewCompany");
    QCOMPARE(f.currentClass(), QStringLiteral("addCompany"));
    QCOMPARE(f.title(), QStringLiteral("Company Info"));
    // With no company stored, the form opens without data, and Save has to insert.
    QVERIFY(f.current()->data().isEmpty());
    for (const auto& [id, text] : QList<QPair<const char*, const char*>>{{"iCname", "Top Flue Sweeps"},
                                                                         {"iName", "Ann Flint"},
                                                                         {"iAddress", "1 Elm St"},
                                                                         {"iCity", "Springfield"},
                                                                         {"iState", "IL"},
                                                                         {"iZip", "62701"},
                                                                         {"iPhone", "555-0101"},
                                                                         {"iEmail", "ann@flue.example"}})
        QVERIFY(f.type(id, text));
    FLUMORA_TAP(f, "btnSave");
    QCOMPARE(f.currentClass(), QStringLiteral("orderCover"));
    QCOMPARE(
        f.find<QLabel>("lblcompanyInfo")->text(),
        QStringLiteral("Top Flue Sweeps\nAnn Flint\n1 Elm St\nSpringfield, IL  62701\n555-0101\nann@flue.example"));
    QVERIFY(f.find<QPushButton>("btnOrder")->isEnabled());
    QVERIFY(!f.find<QLabel>("lblNoCompany")->isVisible());
    QCOMPARE(store(f).company().value().value("ID").toInt(), 1);

    // Later uses update row 1; Cancel leaves it.
    FLUMORA_TAP(f, "btnNewCompany");
    QCOMPARE(textOf(f, "iCity"), QStringLiteral("Springfield"));
    QVERIFY(f.clearText("iCity"));
    QVERIFY(f.type("iCity", "Peoria"));
    FLUMORA_TAP(f, "btnSave");
    // The zip is cleared and the change dropped with Cancel, so the stored zip must be the old one
    // while the city from the earlier Save stays.
    FLUMORA_TAP(f, "btnNewCompany");
    QVERIFY(f.clearText("iZip"));
    FLUMORA_TAP(f, "btnCancel");
    QCOMPARE(f.currentClass(), QStringLiteral("orderCover"));
    const Record row = store(f).company().value();
    QCOMPARE(row.value("city").toString(), QStringLiteral("Peoria"));
    QCOMPARE(row.value("zip").toString(), QStringLiteral("62701"));
    Database db(f.privatePath(dbName), Database::Mode::ReadOnly);
    // Still one row after the insert and the update.
    QCOMPARE(db.query(QStringLiteral("SELECT * FROM company")).size(), 1);
}

// Neither material is chosen at first. After that the two exclude each other: choosing one clears
// the other.
void ChaseCovers::radioRule() {
    Fixture f;
    f.start();
    QVERIFY(store(f).insertCompany(company));
    // The order screen is opened directly with a record that holds just a name, so no design needs
    // to be stored.
    f.navigator().push<orderCover>(Record{{"refName", "X"}});
    Fixture::settle();
    auto* stainless = f.find<QAbstractButton>("rStainless");
    auto* galv = f.find<QAbstractButton>("rGalv");
    QVERIFY(!stainless->isChecked() && !galv->isChecked());
    QVERIFY(f.tap("rStainless"));
    QVERIFY(stainless->isChecked() && !galv->isChecked());
    QVERIFY(f.tap("rGalv"));
    QVERIFY(!stainless->isChecked() && galv->isChecked());
    QVERIFY(f.tap("rGalv"));
    // A second tap on the chosen button may keep it or switch to the other; the check asks only
    // that exactly one is chosen.
    QVERIFY(stainless->isChecked() != galv->isChecked());
}

void ChaseCovers::sheetLayout_data() {
    QTest::addColumn<bool>("twoHoles");
    QTest::addColumn<bool>("stainless");
    QTest::addColumn<bool>("pickUp");
    QTest::addColumn<QString>("instructions");
    QTest::newRow("one hole, nothing chosen") << false << false << false << "";
    QTest::newRow("one hole, stainless, pick-up") << false << true << true << "Leave at the back door";
    QTest::newRow("two holes, nothing chosen") << true << false << false << "";
    QTest::newRow("two holes, stainless") << true << true << false << "Call first";
    // Thirty lines are more than the rest of the page holds, so the text runs on to a second page.
    QTest::newRow("instructions past the bottom") << true << false << false << QString("Call first\n").repeated(30);
}

// Orders a cover, takes the PDF from the upload and checks the text at its place on the page.
// Positions are in millimetres from the left and the top.
void ChaseCovers::sheetLayout() {
    QFETCH(bool, twoHoles);
    QFETCH(bool, stainless);
    QFETCH(bool, pickUp);
    QFETCH(QString, instructions);
    Fixture f;
    f.start();
    // Without a company the order button is disabled, and the address block would have nothing to
    // print.
    QVERIFY(store(f).insertCompany(company));
    const Record design = twoHoles ? twoHoleDesign : oneHoleDesign;
    QVERIFY(store(f).insertOneHole(oneHoleDesign));
    // The sheet is printed from the record handed to the screen. It needs the name under refName,
    // as a row read from the table would have it.
    Record row = design;
    row.insert("refName", design.value("name"));
    if (twoHoles)
        f.navigator().push<order2Cover>(row);
    else
        f.navigator().push<orderCover>(row);
    Fixture::settle();
    if (stainless)
        QVERIFY(f.tap("rStainless"));
    if (pickUp)
        QVERIFY(f.tap("chkPickUp"));
    QVERIFY(f.type("taInstructions", instructions));
    FLUMORA_TAP(f, "btnOrder");
    QVERIFY(f.server().waitForRequests(2));
    const auto orders = f.server().requestsTo("/php-form-action.php");
    QCOMPARE(orders.size(), 1);
    QCOMPARE(orders.first().files.size(), 1);
    // Read from the request, because the app deletes its own copy of the sheet once the upload
    // succeeds.
    const PdfProbe probe = PdfProbe::fromBytes(orders.first().files.first().content);
    QVERIFY(probe.isValid());
    // A cell that runs past the bottom goes on on a second page.
    QCOMPARE(probe.pages(), instructions.count('\n') > 20 ? 2 : 1);

    QCOMPARE(sheetText(probe, 50, 10, 22), QStringLiteral("New Chase Cover Order / Quote"));
    QCOMPARE(sheetText(probe, 20, 125, 14, 140), QStringLiteral("Name: ") + design.value("name").toString());
    QCOMPARE(sheetText(probe, 140, 125, 14), QStringLiteral("ORDER FROM:"));
    // The three extra lines for the second hole take 5 mm each, so everything from the skirt
    // height down moves by 15: the skirt is at 155 for one hole and at 170 for two.
    const double shift = twoHoles ? 15 : 0;
    QList<QPair<QString, double>> rows{{"Width (W):", 130},
                                       {"Length (L):", 135},
                                       {twoHoles ? "Hole Diameter (D1):" : "Hole Diameter (D):", 140},
                                       {"Offset 1 (a1):", 145},
                                       {"Offset 2 (a2):", 150}};
    // Lengths are printed with two single quotes as the inch mark. The values stand in the same
    // order as the rows, since both lists are walked with one index.
    QList<QString> values{"48''", "36''", "8''", "10''", "12''"};
    if (!twoHoles)
        values = {"30''", "40''", "8''", "12''", "15''"};
    if (twoHoles) {
        rows << qMakePair(QString("Hole Diameter (D2):"), 155.0) << qMakePair(QString("Offset 1 (b1):"), 160.0)
             << qMakePair(QString("Offset 2 (b2):"), 165.0);
        values << "6''"
               << "30''"
               << "14''";
    }
    rows << qMakePair(QString("Skirt Height:"), 155 + shift) << qMakePair(QString("Collar Height:"), 160 + shift)
         << qMakePair(QString("Drip Ledge:"), 165 + shift) << qMakePair(QString("Crossbreak:"), 170 + shift)
         << qMakePair(QString("Material:"), 175 + shift);
    // With no material chosen, the sheet says galvanized.
    values << design.value("skirt").toString() + "''" << design.value("collar").toString() + "''"
           << design.value("dripLedge").toString() << design.value("xBend").toString()
           << (stainless ? "Stainless Steel" : "Galvanized Steel");
    for (int i = 0; i < rows.size(); ++i) {
        // The label is read from 20 up to 60 and the value from 60 up to 140, where the address
        // block begins. The limits keep neighbouring columns out of each comparison.
        QCOMPARE(sheetText(probe, 20, rows[i].second, 10, 60), rows[i].first);
        QCOMPARE(sheetText(probe, 60, rows[i].second, 10, 140), values[i]);
    }
    const QStringList block{"Ann Flint",
                            "1 Elm St",
                            "Springfield",
                            "IL",
                            "62701",
                            "555-0101",
                            "ann+orders&x=1@flue.example",
                            "Measured By: Top Flue Sweeps"};
    // Eight lines at 5 mm steps run from 130 to 165. The line at 170 must be blank, and the
    // delivery choice follows at 175.
    for (int i = 0; i < block.size(); ++i)
        QCOMPARE(sheetText(probe, 140, 130 + 5 * i, 10), block[i]);
    QCOMPARE(sheetText(probe, 140, 170, 10), QString());
    QCOMPARE(sheetText(probe, 140, 175, 10),
             pickUp ? QStringLiteral("We will pick this chase cover up") : QStringLiteral("Ship this cover to me"));
    // The heading moves by only 5 mm for the second hole, not by 15. It then stands 10 mm below
    // the last row at 190, instead of 20 mm below the one at 175.
    const double instructionsY = twoHoles ? 200 : 195;
    QCOMPARE(sheetText(probe, 20, instructionsY, 14), QStringLiteral("Special Instructions:"));
    if (!instructions.isEmpty()) {
        // The first line of the cell: 5 mm high, its text inside the cell's margin from x 20.
        const PdfProbe::Word first = probe.find(1, instructions.section(' ', 0, 0));
        QVERIFY2(first.x >= 20 && first.x < 22, qPrintable(QString::number(first.x)));
        // The cell starts 5 mm below the heading's baseline and its first line is 5 mm high; half
        // a millimetre is allowed on either side.
        QVERIFY(first.top > instructionsY + 5 - 0.5 && first.bottom < instructionsY + 10 + 0.5);
    } else {
        // With no instructions, the 12 mm from the heading's baseline down must hold no words on
        // the left side. Words further right than 100 are not looked at.
        for (const PdfProbe::Word& word : probe.wordsOnPage(1))
            QVERIFY2(word.top < instructionsY || word.top > instructionsY + 12 || word.x > 100, qPrintable(word.text));
    }
    const auto pictures = probe.pictures();
    QVERIFY(pictures.size() >= 2);
}

// Blanks, slashes and backslashes are dropped from the name and the rest is cut to 120 characters
// before the time is added. Without separators, a name such as ../Shed cannot lead out of the
// folder for the sheets.
void ChaseCovers::sheetFileNameAndUpload_data() {
    QTest::addColumn<QString>("refName");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("blanks") << "Cover 12 A"
                            << "Cover12A_2_3_2015_7_9.pdf";
    QTest::newRow("separators") << "../Shed / Roof\\2"
                                << "..ShedRoof2_2_3_2015_7_9.pdf";
    QTest::newRow("300 characters") << QString(300, 'd') << QString(120, 'd') + "_2_3_2015_7_9.pdf";
}

void ChaseCovers::sheetFileNameAndUpload() {
    QFETCH(QString, refName);
    QFETCH(QString, fileName);
    Fixture f;
    // The file name is built from the clock, so a fixed time gives a known name. At 14:07:09 it
    // ends in _7_9: minute and second are part of it, the hour is not.
    f.clock.date = QDate(2015, 3, 4);
    f.clock.time = QTime(14, 7, 9);
    f.start();
    QVERIFY(store(f).insertCompany(company));
    f.navigator().push<orderCover>(Record{{"refName", refName}});
    Fixture::settle();
    FLUMORA_TAP(f, "btnOrder");
    // The button is disabled while the upload runs, so a second tap cannot send the order twice.
    QVERIFY(!f.find<QPushButton>("btnOrder")->isEnabled());
    QVERIFY(f.server().waitForRequests(2));
    const auto orders = f.server().requestsTo("/php-form-action.php");
    QCOMPARE(orders.size(), 1);
    QCOMPARE(orders.first().method, QStringLiteral("POST"));
    // The address must arrive exactly as stored, with its plus, ampersand and equals signs.
    QCOMPARE(orders.first().formValue("uEmail"), QStringLiteral("ann+orders&x=1@flue.example"));
    QCOMPARE(orders.first().files.first().fileName, fileName);
    QVERIFY(orders.first().files.first().content.startsWith("%PDF"));
    // Completed: the file is gone, the order screen closed and the screen below says so.
    QTRY_COMPARE(f.currentClass(), QStringLiteral("FlumoraMainView"));
    auto* toast = f.find<QLabel>("toastText");
    QVERIFY(toast && toast->isVisible());
    QCOMPARE(toast->text(), QStringLiteral("Order sent"));
    QVERIFY(!QFile::exists(f.privatePath("ChaseCovers/" + fileName)));
    // The whole folder must be empty, which would also reveal a sheet left under some other name.
    QVERIFY(QDir(f.privatePath("ChaseCovers")).isEmpty());
}

void ChaseCovers::failedUploadKeepsFile_data() {
    QTest::addColumn<bool>("serverDown");
    QTest::addColumn<MakerStandIn::Reply>("reply");
    // One row for each kind of broken reply that the shared list provides; the truncated reply and
    // the stopped server are added to them.
    for (const auto& [name, reply] : HostileReplies::transport("ok", "text/plain"))
        QTest::newRow(name) << false << reply;
    QTest::newRow("truncated") << false
                               << MakerStandIn::Reply{200, "a reply cut short", "text/plain", false, false, true};
    QTest::newRow("stand-in down") << true << MakerStandIn::Reply{};
}

// A failed order says so, keeps its sheet in private storage and the form as it was, and can be
// sent again.
void ChaseCovers::failedUploadKeepsFile() {
    QFETCH(bool, serverDown);
    QFETCH(MakerStandIn::Reply, reply);
    Fixture::Options options;
    if (serverDown)
        options.settings.insert("makerServiceUrl", "http://127.0.0.1:9");
    Fixture f(options);
    // Sets how long the app waits on a stalled reply, using the value that belongs to the shared
    // replies.
    f.app().http().setStallTimeout(HostileReplies::stallTimeoutMs);
    f.server().setReply("/php-form-action.php", reply);
    f.start();
    QVERIFY(store(f).insertCompany(company));
    f.navigator().push<orderCover>(Record{{"refName", "Shed"}});
    Fixture::settle();
    QVERIFY(f.type("taInstructions", "Leave at the back door"));
    FLUMORA_TAP(f, "btnOrder");
    // Waits until the failure is reported, and expects one message and no more.
    QTRY_COMPARE(f.toasts(), QStringList{QString(Http::failureMessage)});
    QCOMPARE(f.currentClass(), QStringLiteral("orderCover"));
    QVERIFY(f.find<QPushButton>("btnOrder")->isEnabled());
    QVERIFY(!f.find<QWidget>("vOrder")->findChild<BusyIndicator*>());
    QCOMPARE(f.find<QPlainTextEdit>("taInstructions")->toPlainText(), QStringLiteral("Leave at the back door"));
    QCOMPARE(QDir(f.privatePath("ChaseCovers")).entryList(QDir::Files).size(), 1);

    if (!serverDown) {
        // The failed sheet is still in the folder, so the retry needs a new name, and one second
        // more on the clock provides it. With the same name the order would be refused.
        f.clock.time = f.clock.time.addSecs(1);
        f.server().setReply("/php-form-action.php", {200, "ok"});
        FLUMORA_TAP(f, "btnOrder");
        QTRY_COMPARE(f.currentClass(), QStringLiteral("FlumoraMainView"));
    }
    // After the retry there is still one file: the new sheet was deleted when its upload
    // succeeded, and the failed one stays.
    QCOMPARE(QDir(f.privatePath("ChaseCovers")).entryList(QDir::Files).size(), 1);
}

void ChaseCovers::leavingWhileUploadingStillDeletesFile() {
    Fixture f;
    openList(f);
    QVERIFY(store(f).insertCompany(company));
    QVERIFY(store(f).insertOneHole(oneHoleDesign));
    f.pressBack();
    FLUMORA_TAP(f, "btnChaseCovers");
    openOrder(f, 0);
    // The order starts and the user leaves before anything reaches the stand-in.
    f.find<QPushButton>("btnOrder")->click();
    f.pressBack();
    QCOMPARE(f.currentClass(), QStringLiteral("chaseData"));
    QVERIFY(f.server().waitForRequests(1));
    // The clean-up must not depend on the order screen, which is gone by the time the upload ends.
    QTRY_VERIFY(QDir(f.privatePath("ChaseCovers")).entryList(QDir::Files).isEmpty());
    // Gives a late completion time to act. It must not close the screen the user has moved to, as
    // it would close the order screen.
    Fixture::settle(100);
    QCOMPARE(f.currentClass(), QStringLiteral("chaseData"));
}

void ChaseCovers::secondOrderOfSameNameIsRefused() {
    Fixture f;
    // A failing server keeps the first sheet in the folder, which is what makes the second order's
    // name collide.
    f.server().setReply("/php-form-action.php", {500, "", "text/plain"});
    f.start();
    QVERIFY(store(f).insertCompany(company));
    f.navigator().push<orderCover>(Record{{"refName", "Shed"}});
    Fixture::settle();
    FLUMORA_TAP(f, "btnOrder");
    QVERIFY(f.server().waitForRequests(2));
    const QStringList first = QDir(f.privatePath("ChaseCovers")).entryList(QDir::Files);
    QCOMPARE(first.size(), 1);
    // The bytes are kept for later, because comparing the name alone would not reveal that the
    // file had been overwritten.
    const QByteArray kept = [&] {
        QFile file(f.privatePath("ChaseCovers/" + first.first()));
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }();
    // Same name, same clock: refused with a Toast, the waiting file untouched.
    FLUMORA_TAP(f, "btnCancel");
    f.navigator().push<orderCover>(Record{{"refName", "Shed"}});
    Fixture::settle();
    FLUMORA_TAP(f, "btnOrder");
    QCOMPARE(f.elementNames().last(), QStringLiteral("toast"));
    QVERIFY(f.find<QPushButton>("btnOrder")->isEnabled());
    // The refusal comes before anything is sent, so the server has still seen one order.
    QCOMPARE(f.server().requestsTo("/php-form-action.php").size(), 1);
    QFile file(f.privatePath("ChaseCovers/" + first.first()));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), kept);
    // A second later the name differs and the order goes.
    f.clock.time = f.clock.time.addSecs(1);
    FLUMORA_TAP(f, "btnOrder");
    QVERIFY(f.server().waitForRequests(4));
    QCOMPARE(f.server().requestsTo("/php-form-action.php").size(), 2);
}

void ChaseCovers::serviceStandInKeepsTheOrder() {
    ServiceStandIn services;
    QVERIFY(services.isRunning());
    Fixture f(services.fixtureOptions());
    f.clock.date = QDate(2015, 3, 4);
    f.clock.time = QTime(14, 7, 9);
    f.start();
    QVERIFY(store(f).insertCompany(company));
    f.navigator().push<orderCover>(Record{{"refName", "Cover 12 A"}});
    Fixture::settle();
    FLUMORA_TAP(f, "btnOrder");
    QTRY_COMPARE_WITH_TIMEOUT(f.currentClass(), QStringLiteral("FlumoraMainView"), 10000);
    // In the folder name, the ampersand and the equals sign of the address become underscores,
    // while the plus and the at sign stay.
    const QString kept = services.dataPath("received/ann+orders_x_1@flue.example/chase-cover-orders/"
                                           "Cover12A_2_3_2015_7_9.pdf");
    QFile sheet(kept);
    QVERIFY(sheet.open(QIODevice::ReadOnly));
    QVERIFY(sheet.readAll().startsWith("%PDF"));
    QFile email(kept + ".email.txt");
    QVERIFY(email.open(QIODevice::ReadOnly));
    // The text file beside the sheet keeps the address unchanged, so the real one can still be
    // read where the folder name had to alter it.
    QCOMPARE(email.readAll(), QByteArray("ann+orders&x=1@flue.example"));
}

QTEST_MAIN(ChaseCovers)
#include "tst_chasecovers.moc"
