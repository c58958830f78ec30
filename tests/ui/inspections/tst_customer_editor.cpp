/*
 * Drives the customer editor by taps and typed text in a running app, then reads the database back
 * to see what was written. Each test builds its own Fixture, opens the editor from the list or by
 * pushing a record onto the navigator, and leaves it by button1 (save), Cancel or Back. The record
 * a screen hands back and the row in storage are checked apart, because Cancel passes on the
 * edited form without writing it.
 */
#include "InspectionSeed.h"
#include "platform/Database.h"
#include "platform/controls/DateSpinner.h"
#include "platform/controls/DropDownList.h"
#include "ui/inspections/InspectionMain.h"
#include "ui/inspections/InspectionPreview.h"
#include "ui/inspections/addEditCustomer.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace InspectionSeed;

// Qt Test runs each private slot as a test; a slot ending in _data runs first and supplies the
// rows for its partner. The helpers sit under plain private so that they are not taken for tests.
class CustomerEditor : public QObject {
    Q_OBJECT
private slots:
    void newRecordSavedUntouchedStoresEmptyTextsUnknownAndToday();
    void fieldsAreFilledThroughTheirPopUps_data();
    void fieldsAreFilledThroughTheirPopUps();
    void editModeShowsTheStoredRecordAndSavesItUnchanged();
    void eachStoredLevelSelectsItsEntry_data();
    void eachStoredLevelSelectsItsEntry();
    void cancelInEditModeWritesNothingButHandsBackTheForm();
    void backKeyInNewModeWritesNothing();
    void failedWriteKeepsTheScreenOpenWithTheForm();
    void longValuesShowFromTheirStartAndArrowsStepTheDate();

private:
    static void openNewEditor(Fixture& f);
    static void enter(Fixture& f, const QString& field, const QString& text);
    static Record storedRow(Fixture& f, int index);
};

// A failed check in here returns from this helper only: the calling test is marked as failed but
// carries on.
void CustomerEditor::openNewEditor(Fixture& f) {
    f.start();
    f.navigator().push<InspectionMain>();
    Fixture::settle();
    QVERIFY(f.tap("btnAdd"));
    QCOMPARE(f.currentClass(), QStringLiteral("addEditCustomer"));
    QCOMPARE(f.title(), QStringLiteral("Inspection Info"));
}

// Text goes in through a pop-up, not the field itself: tapping the field opens tiEntry, and the
// pop-up's btnAdd accepts the text and closes it. Clearing first matters in edit mode, where the
// new text must replace the stored value and not join it.
void CustomerEditor::enter(Fixture& f, const QString& field, const QString& text) {
    QVERIFY(f.tap(field));
    QVERIFY(f.find<QWidget>("tiEntry"));
    QVERIFY(f.clearText("tiEntry"));
    QVERIFY(f.type("tiEntry", text));
    QVERIFY(f.tap("btnAdd"));
    QVERIFY(!f.find<QWidget>("tiEntry"));
}

// Opens a new store on each call, so the answer comes from the database and not from a screen.
// QList::value() gives an empty Record for an index past the end, so a missing row fails a
// comparison and does not crash.
Record CustomerEditor::storedRow(Fixture& f, int index) {
    return InspectionStore(f.storage()).inspections().value(index);
}

void CustomerEditor::newRecordSavedUntouchedStoresEmptyTextsUnknownAndToday() {
    Fixture f;
    // The fixed date makes today predictable: 2027-03-05 has to be stored as "3", "5" and "2027",
    // without leading zeros.
    f.clock.date = QDate(2027, 3, 5);
    openNewEditor(f);
    QVERIFY(!f.current()->returnObject().contains("ID"));
    FLUMORA_TAP(f, "button1");
    QCOMPARE(f.currentClass(), QStringLiteral("InspectionMain"));
    QCOMPARE(f.current()->findChildren<InspectionPreview*>().size(), 1);
    const Record row = storedRow(f, 0);
    for (const char* column : {"Name", "Address", "City", "State", "Zip", "Telephone", "Email"}) {
        // A null value also converts to an empty string, so isNull() is checked first to tell NULL
        // from stored empty text.
        QVERIFY(!row.value(column).isNull());
        QCOMPARE(row.value(column).toString(), QString());
    }
    QCOMPARE(row.value("LevelOfInspection").toString(), QStringLiteral("Unknown"));
    QCOMPARE(row.value("Montha").toString(), QStringLiteral("3"));
    QCOMPARE(row.value("Daya").toString(), QStringLiteral("5"));
    QCOMPARE(row.value("Yeara").toString(), QStringLiteral("2027"));
}

void CustomerEditor::fieldsAreFilledThroughTheirPopUps_data() {
    // The columns tie a field to its pop-up caption and its database column. One can't be derived
    // from another: iPhone is captioned "Phone:" and stored in Telephone.
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("column");
    QTest::newRow("name") << "iName"
                          << "Contact Name:"
                          << "Name";
    QTest::newRow("address") << "iAddress"
                             << "Address:"
                             << "Address";
    QTest::newRow("city") << "iCity"
                          << "City:"
                          << "City";
    QTest::newRow("state") << "iState"
                           << "State:"
                           << "State";
    QTest::newRow("zip") << "iZip"
                         << "Zip Code:"
                         << "Zip";
    QTest::newRow("phone") << "iPhone"
                           << "Phone:"
                           << "Telephone";
    QTest::newRow("email") << "iEmail"
                           << "Email:"
                           << "Email";
}

void CustomerEditor::fieldsAreFilledThroughTheirPopUps() {
    QFETCH(QString, field);
    QFETCH(QString, caption);
    QFETCH(QString, column);
    Fixture f;
    openNewEditor(f);
    QVERIFY(f.tap(field));
    QCOMPARE(f.find<QLabel>("lblSelected")->text(), caption);
    // The sample must survive character for character: the outer blanks would reveal trimming, the
    // leading zero a conversion to a number, and the apostrophe and semicolon a value pasted into
    // SQL text.
    QVERIFY(f.type("tiEntry", " 01 O'Neil; x "));
    QVERIFY(f.tap("btnAdd"));
    QCOMPARE(f.find<QLineEdit>(field)->text(), QStringLiteral(" 01 O'Neil; x "));
    FLUMORA_TAP(f, "button1");
    QCOMPARE(storedRow(f, 0).value(column).toString(), QStringLiteral(" 01 O'Neil; x "));
}

void CustomerEditor::editModeShowsTheStoredRecordAndSavesItUnchanged() {
    Fixture f;
    Record r = record("Ann Lee");
    r.insert("Montha", "12");
    r.insert("Daya", "31");
    r.insert("Yeara", "2026");
    // The private database copy is set up before the insert. The record is then read back, so that
    // stored also carries the ID it was given.
    QVERIFY(InspectionStore::ensurePrivateCopy(f.storage()));
    QVERIFY(InspectionStore(f.storage()).insertInspection(r).isValid());
    const Record stored = storedRow(f, 0);
    f.start();
    f.navigator().push<addEditCustomer>(stored);
    Fixture::settle();
    QCOMPARE(f.find<QLineEdit>("iName")->text(), QStringLiteral("Ann Lee"));
    QCOMPARE(f.find<QLineEdit>("iPhone")->text(), QStringLiteral("5551234"));
    QCOMPARE(f.find<DateSpinner>("ds1")->selectedDate(), QDate(2026, 12, 31));
    QCOMPARE(f.find<DropDownList>("cmboLevel")->selectedIndex(), 1);
    QCOMPARE(f.current()->returnObject().value("ID"), stored.value("ID"));
    FLUMORA_TAP(f, "button1");
    // Equality over the whole record, with the count still at 1, shows that saving updated the
    // existing row and did not insert a second one.
    QCOMPARE(storedRow(f, 0), stored);
    QCOMPARE(InspectionStore(f.storage()).inspections().size(), 1);
}

void CustomerEditor::eachStoredLevelSelectsItsEntry_data() {
    QTest::addColumn<QString>("level");
    QTest::addColumn<int>("index");
    QTest::newRow("level 1") << "Level 1" << 0;
    QTest::newRow("level 2") << "Level 2" << 1;
    QTest::newRow("level 3") << "Level 3" << 2;
    QTest::newRow("unknown") << "Unknown" << 3;
    // The match depends on case: "level 2" is not "Level 2", so no entry is selected and the index
    // is -1.
    QTest::newRow("other case selects none") << "level 2" << -1;
}

void CustomerEditor::eachStoredLevelSelectsItsEntry() {
    QFETCH(QString, level);
    QFETCH(int, index);
    Fixture f;
    f.start();
    Record r = record("Ann");
    r.insert("ID", 4);
    r.insert("LevelOfInspection", level);
    f.navigator().push<addEditCustomer>(r);
    Fixture::settle();
    QCOMPARE(f.find<DropDownList>("cmboLevel")->selectedIndex(), index);
    QVERIFY(f.pickRow("cmboLevel", 2));
    QCOMPARE(f.current()->returnObject().value("LevelOfInspection").toString(), QStringLiteral("Level 3"));
}

void CustomerEditor::cancelInEditModeWritesNothingButHandsBackTheForm() {
    Fixture f;
    addInspection(f, "Ann Lee");
    f.start();
    f.navigator().push<InspectionMain>();
    Fixture::settle();
    FLUMORA_TAP(f, "btnEdit");
    QCOMPARE(f.currentClass(), QStringLiteral("InspectionDetail"));
    FLUMORA_TAP(f, "btnEditName");
    enter(f, "iName", "Ann Smith");
    QVERIFY(f.pickRow("cmboLevel", 0));
    FLUMORA_TAP(f, "btnCancel");
    QCOMPARE(f.currentClass(), QStringLiteral("InspectionDetail"));
    // The detail screen shows the record handed back by the editor, so the cancelled name and
    // level appear here while storage still holds "Ann Lee".
    QCOMPARE(f.find<QLabel>("lblName")->text(), QStringLiteral("Ann Smith"));
    QCOMPARE(f.find<QLabel>("lblLevel")->text(), QStringLiteral("Level 1"));
    QCOMPARE(storedRow(f, 0).value("Name").toString(), QStringLiteral("Ann Lee"));
    f.pressBack();
    QCOMPARE(f.currentClass(), QStringLiteral("InspectionMain"));
    QCOMPARE(f.find<QLabel>("insName")->text(), QStringLiteral("Ann Lee"));

    // Saved from the detail screen, the edited values reach the list.
    FLUMORA_TAP(f, "btnEdit");
    FLUMORA_TAP(f, "btnEditName");
    enter(f, "iName", "Ann Smith");
    FLUMORA_TAP(f, "button1");
    QCOMPARE(f.find<QLabel>("lblName")->text(), QStringLiteral("Ann Smith"));
    f.pressBack();
    QCOMPARE(f.find<QLabel>("insName")->text(), QStringLiteral("Ann Smith"));
}

void CustomerEditor::backKeyInNewModeWritesNothing() {
    Fixture f;
    openNewEditor(f);
    enter(f, "iName", "Ann Lee");
    f.pressBack();
    QCOMPARE(f.currentClass(), QStringLiteral("InspectionMain"));
    QVERIFY(InspectionStore(f.storage()).inspections().isEmpty());
}

void CustomerEditor::failedWriteKeepsTheScreenOpenWithTheForm() {
    Fixture f;
    openNewEditor(f);
    enter(f, "iName", "Ann Lee");
    {
        // The table is dropped only after the form is filled, so the screen opens normally and the
        // write is what fails. The block ends db before the tap.
        Database db(f.privatePath("inspectionsDB.db"));
        QVERIFY(db.exec("DROP TABLE people"));
    }
    FLUMORA_TAP(f, "button1");
    QCOMPARE(f.currentClass(), QStringLiteral("addEditCustomer"));
    QCOMPARE(f.find<QLineEdit>("iName")->text(), QStringLiteral("Ann Lee"));
    QCOMPARE(f.find<DropDownList>("cmboLevel")->selectedIndex(), 3);
}

void CustomerEditor::longValuesShowFromTheirStartAndArrowsStepTheDate() {
    Fixture f;
    Record r = InspectionSeed::record(QStringLiteral("Bartholomew Worthington-Fairbanks and Sons Chimney Sweeps Ltd"));
    r.insert("Email", "bartholomew.worthington-fairbanks@chimneysweeps.example.com");
    r.insert("Montha", "12");
    r.insert("Daya", "31");
    r.insert("Yeara", "2026");
    QVERIFY(InspectionStore::ensurePrivateCopy(f.storage()));
    QVERIFY(InspectionStore(f.storage()).insertInspection(r).isValid());
    f.start();
    f.app().window().resize(360, 640);
    f.navigator().push<addEditCustomer>(storedRow(f, 0));
    Fixture::settle();
    // Not being edited, a long value shows its start, not its end.
    for (const char* id : {"iName", "iEmail"}) {
        auto* input = f.find<QLineEdit>(id);
        // The text must really be wider than the field, or its start and end would both be visible
        // and the next check would prove little. QLineEdit scrolls to keep its cursor in view, so
        // cursor position 0 brings the start into sight.
        QVERIFY2(input->fontMetrics().horizontalAdvance(input->text()) > input->width(), id);
        QCOMPARE(input->cursorPosition(), 0);
    }
    // The date's arrows are touch buttons of their own; the month wraps and the day follows it.
    FLUMORA_TAP(f, "monthUp");
    // A step up from December gives January of the same year: 2026-12-31 becomes 2026-01-31.
    // Below, dayDown gives the 30th and yearUp then changes 2026 to 2027.
    QCOMPARE(f.find<DateSpinner>("ds1")->selectedDate(), QDate(2026, 1, 31));
    FLUMORA_TAP(f, "dayDown");
    FLUMORA_TAP(f, "yearUp");
    QCOMPARE(f.find<DateSpinner>("ds1")->selectedDate(), QDate(2027, 1, 30));
    QVERIFY(f.find<QWidget>("monthUp")->width() >= 48 && f.find<QWidget>("monthUp")->height() >= 48);
}

QTEST_MAIN(CustomerEditor)
#include "tst_customer_editor.moc"
