/*
 * Drives the component picker and the checklist screens by tapping, typing and going back, then
 * inspects the screen on top, its data object and its rows. Most tests take the user's path with
 * openDetail and addComponent; those about stored findings seed the store first and often push
 * MasonryChimney directly with openChecklist. The start decides where leaving ends: on
 * InspectionDetail after the first path, on the main screen after the second. Component types are
 * chosen by their index in Checklists::types(), so the numbers used here depend on the order of
 * that list.
 */
#include "InspectionSeed.h"
#include "core/inspections/Checklists.h"
#include "platform/controls/DropDownList.h"
#include "platform/controls/ItemList.h"
#include "platform/controls/TextInput.h"
#include "platform/view/ViewChrome.h"
#include "ui/inspections/InspectionDetail.h"
#include "ui/inspections/PartChecklistView.h"
#include "ui/inspections/checklists/FactoryBuiltChimneyTop.h"
#include "ui/inspections/checklists/MasonryChimney.h"

#include <QLabel>
#include <QPushButton>

using namespace InspectionSeed;

// The component picker and the 16 checklist screens, driven from the inspection detail screen.
class Checklists_ : public QObject {
    Q_OBJECT
private slots:
    void pickerListsTheSixteenTypes();
    void addIsEnabledByTheFirstEditOfTheName();
    void addWithoutATypeOpensNothing();
    void everyTypeOpensItsChecklist_data();
    void everyTypeOpensItsChecklist();
    void leavingTheChecklistNeverShowsThePickerAgain_data();
    void leavingTheChecklistNeverShowsThePickerAgain();
    void aboutFromThePickerClosesItToo();
    void rowIconsFollowTheStoredResults_data();
    void rowIconsFollowTheStoredResults();
    void rowsFindTheirFindingByTheStoredText();
    void nameThatDiffersInCaseFindsNothing();
    void emptyNameIsRefused();
    void nameOfBlanksCountsAsAName();
    void closingTheFindingEditorLocksTheName();
    void returningFromAboutStartsAgainFromTheDataObject();
    void factoryBuiltChimneyTopNeverLocksTheName();
    void cancelledComponentDeletionLandsOnTheDetailScreen();
    void heatingApplianceScreensUseTextSize12_data();
    void heatingApplianceScreensUseTextSize12();
    void woodStoveGivesTheFocusToTheList();

private:
    // Returns the seeded record, so a test can compare it with the data object of a later screen.
    static Record openDetail(Fixture& f);
    static void openPicker(Fixture& f);
    static void addComponent(Fixture& f, int type, const QString& name);
    static void openChecklist(Fixture& f, const Record& inspection, const QString& name);
    static QStringList icons(Fixture& f);
};

// The record is stored before the application starts. Afterwards the detail screen is at depth 2,
// above the main screen.
Record Checklists_::openDetail(Fixture& f) {
    const Record r = addInspection(f);
    f.start();
    f.navigator().push<InspectionDetail>(r);
    Fixture::settle();
    return r;
}

void Checklists_::openPicker(Fixture& f) {
    QVERIFY(f.tap("btnAddPart"));
    QCOMPARE(f.currentClass(), QStringLiteral("inspectionComponents"));
    QCOMPARE(f.title(), QStringLiteral("Inspection Parts"));
}

// The name has to be typed before the tap, because the Add button stays disabled until the field
// is edited. The helper does not check which screen opens; that is left to the caller.
void Checklists_::addComponent(Fixture& f, int type, const QString& name) {
    openPicker(f);
    QVERIFY(f.pickRow("cmboPart", type));
    QVERIFY(f.type("tiCompName", name));
    QVERIFY(f.tap("btnAdd"));
}

// Passes the same two keys the picker passes, so the screen cannot tell the difference, but
// neither picker nor detail screen lies beneath it.
void Checklists_::openChecklist(Fixture& f, const Record& inspection, const QString& name) {
    f.navigator().push<MasonryChimney>({{"userData", inspection}, {"PartName", name}});
    Fixture::settle();
}

// Reads the icon paths from the row data in list order, not from the drawn widgets.
QStringList Checklists_::icons(Fixture& f) {
    QStringList found;
    for (const Record& row : f.find<ItemList>("lstParts")->rows())
        found << row.value("img").toString();
    return found;
}

// The first two and the last label pin the order, which the indexes in the other tests rely on.
void Checklists_::pickerListsTheSixteenTypes() {
    Fixture f;
    openDetail(f);
    openPicker(f);
    const QList<Record> rows = f.find<DropDownList>("cmboPart")->rows();
    QCOMPARE(rows.size(), 16);
    QCOMPARE(rows[0].value("label").toString(), QStringLiteral("Masonry Fireplace"));
    QCOMPARE(rows[1].value("label").toString(), QStringLiteral("WoodStove or Insert"));
    QCOMPARE(rows[15].value("label").toString(), QStringLiteral("Heating Appliance(s) - Factory Chimney"));
}

// What counts is that the name was edited, not that it has text: choosing a type does not enable
// the button, and clearing the name does not disable it again.
void Checklists_::addIsEnabledByTheFirstEditOfTheName() {
    Fixture f;
    const Record r = openDetail(f);
    openPicker(f);
    QVERIFY(!f.find<QPushButton>("btnAdd")->isEnabled());
    QVERIFY(f.pickRow("cmboPart", 3));
    QVERIFY(!f.find<QPushButton>("btnAdd")->isEnabled());
    QVERIFY(f.type("tiCompName", "F"));
    QVERIFY(f.find<QPushButton>("btnAdd")->isEnabled());
    QVERIFY(f.clearText("tiCompName"));
    QVERIFY(f.find<QPushButton>("btnAdd")->isEnabled());
    FLUMORA_TAP(f, "btnAdd");
    QCOMPARE(f.currentClass(), QStringLiteral("MasonryChimney"));
    // Compares the whole data object, so an extra key would fail as well. The empty name is passed
    // on as it is.
    QCOMPARE(f.current()->data(), (Record{{"userData", r}, {"PartName", ""}}));
    QCOMPARE(f.find<TextInput>("tiCname")->text(), QString());
}

void Checklists_::addWithoutATypeOpensNothing() {
    Fixture f;
    openDetail(f);
    openPicker(f);
    // Typing enables the button, so it is the absent type that keeps the picker open.
    QVERIFY(f.type("tiCompName", "Flue"));
    FLUMORA_TAP(f, "btnAdd");
    QCOMPARE(f.currentClass(), QStringLiteral("inspectionComponents"));
}

// Rows are named after the screen class, so a failure shows which checklist is affected.
void Checklists_::everyTypeOpensItsChecklist_data() {
    QTest::addColumn<int>("index");
    for (int i = 0; i < 16; ++i)
        QTest::newRow(qPrintable(Checklists::types().at(i).className)) << i;
}

// Takes one type through a full round: add it, compare its rows with the definition, save a
// finding, finish, and reopen it from the detail screen.
void Checklists_::everyTypeOpensItsChecklist() {
    QFETCH(int, index);
    const ComponentType& type = Checklists::types().at(index);
    Fixture f;
    openDetail(f);
    addComponent(f, index, "Flue 1");
    QCOMPARE(f.currentClass(), type.className);
    QCOMPARE(f.title(), type.typeText);
    auto* name = f.find<TextInput>("tiCname");
    QCOMPARE(name->text(), QStringLiteral("Flue 1"));
    // The name can still be edited, because no finding editor has been closed on this screen yet.
    QVERIFY(!name->isReadOnly());
    const QList<Record> rows = f.find<ItemList>("lstParts")->rows();
    // Compared before the loop, which then indexes both lists with the same number.
    QCOMPARE(rows.size(), type.items.size());
    for (int i = 0; i < rows.size(); ++i) {
        QCOMPARE(rows[i].value("label").toString(), type.items[i].label);
        QCOMPARE(rows[i].value("data").toString(), type.items[i].data);
        // A row gets an "id" key when a finding is stored for it, so with nothing stored the key
        // must be absent, not just empty.
        QVERIFY(!rows[i].contains("id"));
        QCOMPARE(rows[i].value("img").toString(), QStringLiteral("assets/blank.png"));
    }
    // The finding saved here carries the screen's type text, which reopens the same screen.
    QVERIFY(f.tapRow("lstParts", 0));
    QCOMPARE(f.currentClass(), QStringLiteral("itemDetail"));
    QCOMPARE(f.current()->data().value("PartType").toString(), type.typeText);
    FLUMORA_TAP(f, "btnSave");
    QCOMPARE(f.currentClass(), type.className);
    QCOMPARE(f.title(), type.typeText);
    FLUMORA_TAP(f, "btnFinished");
    QCOMPARE(f.currentClass(), QStringLiteral("InspectionDetail"));
    // Edit has only the stored finding to go by, so landing on the same class shows that the saved
    // type text leads back to this screen.
    FLUMORA_TAP(f, "btnEdit");
    QCOMPARE(f.currentClass(), type.className);
}

void Checklists_::leavingTheChecklistNeverShowsThePickerAgain_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("finished") << "btnFinished";
    QTest::newRow("back button") << "button1";
    // An empty name stands for the back key, which has no widget to tap.
    QTest::newRow("back key") << "";
}

// Depth 4 is the main screen, the detail screen, the picker and the checklist. Leaving must drop
// two levels at once, to depth 2, with the detail screen still holding its original record.
void Checklists_::leavingTheChecklistNeverShowsThePickerAgain() {
    QFETCH(QString, how);
    Fixture f;
    const Record r = openDetail(f);
    addComponent(f, 0, "Hearth");
    QCOMPARE(f.depth(), 4);
    if (how.isEmpty())
        f.pressBack();
    else
        QVERIFY(f.tap(how));
    QCOMPARE(f.currentClass(), QStringLiteral("InspectionDetail"));
    QCOMPARE(f.depth(), 2);
    QCOMPARE(f.current()->data(), r);
}

// One step back from About must reach the detail screen, so the picker has to be gone by then.
void Checklists_::aboutFromThePickerClosesItToo() {
    Fixture f;
    openDetail(f);
    openPicker(f);
    QVERIFY(f.chooseMenuItem("btnAbout"));
    QCOMPARE(f.currentClass(), QStringLiteral("about"));
    f.pressBack();
    QCOMPARE(f.currentClass(), QStringLiteral("InspectionDetail"));
}

// "N/A" and a text that is not among the known results both give the blank icon, so an unexpected
// stored value shows no mark and causes no failure.
void Checklists_::rowIconsFollowTheStoredResults_data() {
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("icon");
    QTest::newRow("fine") << "Inspected: No Apparent Problem"
                          << "assets/inscheck.png";
    QTest::newRow("problem") << "Problem Apparent / Not Satisfactory"
                             << "assets/insflag.png";
    QTest::newRow("unsure") << "Unable To Determine"
                            << "assets/question.png";
    QTest::newRow("n/a") << "N/A"
                         << "assets/blank.png";
    QTest::newRow("unknown text") << "Fine"
                                  << "assets/blank.png";
}

// The finding is seeded before the checklist opens, because the rows take their results when the
// list is built.
void Checklists_::rowIconsFollowTheStoredResults() {
    QFETCH(QString, result);
    QFETCH(QString, icon);
    Fixture f;
    const Record r = addInspection(f);
    addFinding(f, r, "Flue", "Obstructions", result);
    f.start();
    openChecklist(f, r, "Flue");
    const QList<Record> rows = f.find<ItemList>("lstParts")->rows();
    // Confirms that row 9 is the seeded detail before its icon is judged. Row 8 then shows that
    // the result did not spill over to a neighbour.
    QCOMPARE(rows[9].value("data").toString(), QStringLiteral("Obstructions"));
    QCOMPARE(rows[9].value("id").toString(), result);
    QCOMPARE(rows[9].value("img").toString(), icon);
    QVERIFY(!rows[8].contains("id"));
    // The row data could be right while the drawing is wrong, so the widget in the list is checked
    // too. The icon label keeps its path in the "source" property.
    auto* drawn = f.find<ItemList>("lstParts")->itemWidget(f.find<ItemList>("lstParts")->item(9));
    QCOMPARE(drawn->findChild<QLabel*>(PartChecklistView::rowIconId)->property("source").toString(), icon);
    QCOMPARE(drawn->findChild<QLabel*>(PartChecklistView::rowLabelId)->text(), QStringLiteral("Obstructions"));
}

// The row is labelled "Gaps between Tiles", but its data text is "Gaps Between Tiles". The finding
// is stored under the data text, so a lookup by label would miss it.
void Checklists_::rowsFindTheirFindingByTheStoredText() {
    Fixture f;
    const Record r = addInspection(f);
    addFinding(f, r, "Flue", "Gaps Between Tiles", "Unable To Determine");
    f.start();
    openChecklist(f, r, "Flue");
    const Record row = f.find<ItemList>("lstParts")->rows().at(4);
    QCOMPARE(row.value("label").toString(), QStringLiteral("Gaps between Tiles"));
    QCOMPARE(row.value("img").toString(), QStringLiteral("assets/question.png"));
    QVERIFY(f.tapRow("lstParts", 4));
    // The editor must also receive the data text, since a finding saved under the label would not
    // be found again.
    QCOMPARE(f.current()->data().value("selectedPart").toMap().value("data").toString(),
             QStringLiteral("Gaps Between Tiles"));
}

// "FLUE" does not match the stored "Flue", so all 14 rows of the masonry chimney list stay blank.
void Checklists_::nameThatDiffersInCaseFindsNothing() {
    Fixture f;
    const Record r = addInspection(f);
    addFinding(f, r, "Flue", "Obstructions", "Unable To Determine");
    f.start();
    openChecklist(f, r, "FLUE");
    QCOMPARE(icons(f), QStringList(14, QStringLiteral("assets/blank.png")));
}

// Delete and a row tap both stay on the screen and set the prompt, but only the row tap turns it
// red. Delete is therefore tried first, while the colour is still untouched. Finishing is allowed
// without a name.
void Checklists_::emptyNameIsRefused() {
    Fixture f;
    const Record r = addInspection(f);
    f.start();
    openChecklist(f, r, "");
    auto* name = f.find<TextInput>("tiCname");
    FLUMORA_TAP(f, "btnDelete");
    QCOMPARE(f.currentClass(), QStringLiteral("MasonryChimney"));
    QCOMPARE(name->prompt(), QStringLiteral("This is required!"));
    QVERIFY(name->promptColor() != QColor(0xFF0000));
    QVERIFY(f.tapRow("lstParts", 2));
    QCOMPARE(f.currentClass(), QStringLiteral("MasonryChimney"));
    QCOMPARE(name->prompt(), QStringLiteral("This is required!"));
    QCOMPARE(name->promptColor(), QColor(0xFF0000));
    FLUMORA_TAP(f, "btnFinished");
    QCOMPARE(f.currentClass(), QStringLiteral("FlumoraMainView"));
}

// Two spaces are not treated as empty, and they reach the editor untrimmed.
void Checklists_::nameOfBlanksCountsAsAName() {
    Fixture f;
    const Record r = addInspection(f);
    f.start();
    openChecklist(f, r, "  ");
    QVERIFY(f.tapRow("lstParts", 0));
    QCOMPARE(f.currentClass(), QStringLiteral("itemDetail"));
    QCOMPARE(f.current()->data().value("PartName").toString(), QStringLiteral("  "));
}

// Cancelling the editor is enough to lock the name; nothing has to be saved. The typed "Chimney A"
// is kept and does not fall back to "Flue" from the data object.
void Checklists_::closingTheFindingEditorLocksTheName() {
    Fixture f;
    openDetail(f);
    addComponent(f, 3, "Flue");
    // Typing adds to the text already there, so the field is cleared first.
    QVERIFY(f.clearText("tiCname"));
    QVERIFY(f.type("tiCname", "Chimney A"));
    QVERIFY(f.tapRow("lstParts", 0));
    FLUMORA_TAP(f, "btnCancel");
    QCOMPARE(f.currentClass(), QStringLiteral("MasonryChimney"));
    QCOMPARE(f.find<TextInput>("tiCname")->text(), QStringLiteral("Chimney A"));
    QVERIFY(f.find<TextInput>("tiCname")->isReadOnly());
    QCOMPARE(f.title(), QStringLiteral("Masonry Chimney/Flue"));
    FLUMORA_TAP(f, "btnFinished");
    QCOMPARE(f.currentClass(), QStringLiteral("InspectionDetail"));
    // Neither the typed name nor the cancelled editor left anything in the store.
    QCOMPARE(f.find<QLabel>("partName")->text(), QStringLiteral("No Inspected Parts"));
}

// Unlike closing the finding editor, coming back from About drops the typed text: "Flue 2" becomes
// "Flue" again, and the name stays editable.
void Checklists_::returningFromAboutStartsAgainFromTheDataObject() {
    Fixture f;
    openDetail(f);
    addComponent(f, 3, "Flue");
    QVERIFY(f.type("tiCname", " 2"));
    QVERIFY(f.chooseMenuItem("btnAbout"));
    f.pressBack();
    QCOMPARE(f.currentClass(), QStringLiteral("MasonryChimney"));
    QCOMPARE(f.find<TextInput>("tiCname")->text(), QStringLiteral("Flue"));
    QVERIFY(!f.find<TextInput>("tiCname")->isReadOnly());
}

// The exception to the locking rule: the name stays editable both when the screen is opened from a
// stored finding and after the finding editor is closed.
void Checklists_::factoryBuiltChimneyTopNeverLocksTheName() {
    Fixture f;
    const Record r = addInspection(f);
    addFinding(f, r, "Top", "Termination", "Unable To Determine", {}, {}, "Factory Built Chimney Top");
    f.start();
    f.navigator().push<InspectionDetail>(r);
    Fixture::settle();
    FLUMORA_TAP(f, "btnEdit");
    QCOMPARE(f.currentClass(), QStringLiteral("FactoryBuiltChimneyTop"));
    QVERIFY(!f.find<TextInput>("tiCname")->isReadOnly());
    // Row 1 is the seeded "Termination" detail, found under the name "Top".
    QCOMPARE(f.find<ItemList>("lstParts")->rows().at(1).value("img").toString(), QStringLiteral("assets/question.png"));
    // A name typed after the list was built goes to the editor; the icons keep the earlier name's.
    QVERIFY(f.type("tiCname", "2"));
    QCOMPARE(f.find<ItemList>("lstParts")->rows().at(1).value("img").toString(), QStringLiteral("assets/question.png"));
    QVERIFY(f.tapRow("lstParts", 0));
    QCOMPARE(f.current()->data().value("PartName").toString(), QStringLiteral("Top2"));
    FLUMORA_TAP(f, "btnCancel");
    QVERIFY(!f.find<TextInput>("tiCname")->isReadOnly());
    QCOMPARE(f.find<TextInput>("tiCname")->text(), QStringLiteral("Top2"));
}

// Cancel on DeletePart does not return to the checklist it came from; checklist and picker are
// both gone, which depth 2 confirms.
void Checklists_::cancelledComponentDeletionLandsOnTheDetailScreen() {
    Fixture f;
    const Record r = openDetail(f);
    addComponent(f, 3, "Flue");
    FLUMORA_TAP(f, "btnDelete");
    QCOMPARE(f.currentClass(), QStringLiteral("DeletePart"));
    FLUMORA_TAP(f, "btnCancel");
    QCOMPARE(f.currentClass(), QStringLiteral("InspectionDetail"));
    QCOMPARE(f.depth(), 2);
    QCOMPARE(f.current()->data().value("ID"), r.value("ID"));
}

// Index 13 is the control: it comes just before the two small-text types and must keep the normal
// size.
void Checklists_::heatingApplianceScreensUseTextSize12_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("small");
    QTest::newRow("hamc") << 14 << true;
    QTest::newRow("hafc") << 15 << true;
    QTest::newRow("woodstoveFactorySystem") << 13 << false;
}

// Looks at the style sheets of a row label and of the body, and at the font in use. Each result is
// compared with the flag, so the control row fails if any of them turns out to be 12.
void Checklists_::heatingApplianceScreensUseTextSize12() {
    QFETCH(int, index);
    QFETCH(bool, small);
    Fixture f;
    openDetail(f);
    addComponent(f, index, "Boiler");
    auto* list = f.find<ItemList>("lstParts");
    auto* rowLabel = list->itemWidget(list->item(0))->findChild<QLabel*>(PartChecklistView::rowLabelId);
    QCOMPARE(rowLabel->styleSheet().contains("font-size: 12px"), small);
    QCOMPARE(f.current()->body()->styleSheet().contains("font-size: 12px"), small);
    // QFontInfo reports the font really used, so this catches a style sheet that is set but has no
    // effect on the label.
    QCOMPARE(QFontInfo(f.find<QLabel>("lblName")->font()).pixelSize() == 12, small);
    // The action bar keeps its own sizes: the title at 20 and the back button at 16.
    auto* title = f.current()->chrome()->findChild<QLabel*>("viewTitle");
    QCOMPARE(QFontInfo(title->font()).pixelSize(), 20);
    auto* back = f.current()->chrome()->findChild<QPushButton*>("button1");
    QVERIFY(back);
    QCOMPARE(QFontInfo(back->font()).pixelSize(), 16);
}

// The masonry fireplace, type 0, serves as the contrast: there the name field has the focus.
void Checklists_::woodStoveGivesTheFocusToTheList() {
    Fixture f;
    openDetail(f);
    addComponent(f, 1, "Stove");
    QCOMPARE(f.current()->focusWidget(), f.find<QWidget>("lstParts"));
    // Going back lands on the detail screen, not on the picker, so addComponent can start again
    // from there.
    f.pressBack();
    addComponent(f, 0, "Hearth");
    QCOMPARE(f.current()->focusWidget(), f.find<QWidget>("tiCname"));
}

QTEST_MAIN(Checklists_)
#include "tst_checklists.moc"
