#include "core/jobsheets/JobSheetStore.h"
#include "platform/Database.h"
#include "platform/controls/DropDownList.h"
#include "platform/controls/ItemList.h"
#include "platform/controls/ToggleSwitch.h"
#include "support/Fixture.h"
#include "ui/jobsheets/JobSheetView.h"
#include "ui/jobsheets/jobSheetDetail.h"

#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// The rows of main as stored, in stored order.
QList<Record> storedRows(Fixture& f) {
    Database db(f.privatePath(QStringLiteral("JobSheets.db")), Database::Mode::ReadOnly);
    return db.query(QStringLiteral("SELECT * FROM main ORDER BY id"));
}

Record storedRow(Fixture& f, const QVariant& id) {
    Database db(f.privatePath(QStringLiteral("JobSheets.db")), Database::Mode::ReadOnly);
    const QList<Record> rows = db.query(QStringLiteral("SELECT * FROM main WHERE id = :id"), {{"id", id}});
    return rows.isEmpty() ? Record() : rows.first();
}

QVariant insertSheet(Fixture& f, const QString& name, const QString& address, const QString& phone) {
    return JobSheetStore(f.privatePath(QStringLiteral("JobSheets.db"))).insertHeader(name, address, phone);
}

// How many "Job Sheets" pings reached the stand-in, once all `sent` requests so far have arrived.
int jobSheetPings(Fixture& f, int sent) {
    FLUMORA_CHECK(f.server().waitForRequests(sent));
    int pings = 0;
    for (const MakerStandIn::Request& request : f.server().requestsTo("/mobileTrack.php"))
        pings += request.queryValue("page") == QLatin1String("Job Sheets") ? 1 : 0;
    return pings;
}

// The texts of the Toasts on the current screen, in element order.
QStringList toasts(Fixture& f) {
    QStringList texts;
    View* view = f.current();
    for (int i = 0; view && i < view->numElements(); ++i) {
        QWidget* element = view->elementAt(i);
        if (QString::fromLatin1(element->metaObject()->className()) == QLatin1String("Toast"))
            texts << element->findChild<QLabel*>()->text();
    }
    return texts;
}

QString textOf(Fixture& f, const QString& id) {
    if (auto* line = f.find<QLineEdit>(id))
        return line->text();
    if (auto* area = f.find<QPlainTextEdit>(id))
        return area->toPlainText();
    return QStringLiteral("<no field %1>").arg(id);
}

int rowIndexOf(Fixture& f, const QString& list, const QString& label) {
    auto* items = f.find<ItemList>(list);
    for (int i = 0; items && i < items->rows().size(); ++i) {
        if (items->rows().at(i).value("label").toString() == label)
            return i;
    }
    return -1;
}

[[nodiscard]] bool tapSection(Fixture& f, const QString& section) {
    return f.tapRow(QStringLiteral("lstJobParts"), rowIndexOf(f, QStringLiteral("lstJobParts"), section));
}

bool selectionButtonsEnabled(Fixture& f) {
    return f.find<QPushButton>("btnEdit")->isEnabled() && f.find<QPushButton>("btnDelete")->isEnabled() &&
           f.find<QPushButton>("btnViewSheet")->isEnabled();
}

bool selectionButtonsDisabled(Fixture& f) {
    return !f.find<QPushButton>("btnEdit")->isEnabled() && !f.find<QPushButton>("btnDelete")->isEnabled() &&
           !f.find<QPushButton>("btnViewSheet")->isEnabled();
}

QStringList listLabels(Fixture& f) {
    QStringList labels;
    auto* list = f.find<QListWidget>("sheetList");
    for (int i = 0; list && i < list->count(); ++i)
        labels << list->item(i)->text();
    return labels;
}

// What the job sheet page shows, one line per element of its main group:
// "customer: a | b | c", "heading: x", "row: caption = value", "spacer", "img", "notes: text".
QStringList pageLines(Fixture& f) {
    QStringList lines;
    QWidget* group = f.find<QWidget>("gMain");
    QLayout* layout = group ? group->layout() : nullptr;
    for (int i = 0; layout && i < layout->count(); ++i) {
        QWidget* w = layout->itemAt(i)->widget();
        if (!w)
            continue;
        const QString kind = w->objectName();
        if (kind == "customer") {
            QStringList parts;
            for (QLabel* label : w->findChildren<QLabel*>())
                parts << label->text();
            lines << "customer: " + parts.join(" | ");
        } else if (kind == "heading" || kind == "notes") {
            lines << kind + ": " + static_cast<QLabel*>(w)->text();
        } else if (kind == "row") {
            lines << "row: " + w->findChild<QLabel*>("caption")->text() + " = " +
                         w->findChild<QLabel*>("value")->text();
        } else {
            lines << kind;
        }
    }
    return lines;
}

} // namespace

class JobSheets : public QObject {
    Q_OBJECT
private slots:
    void firstStartCopiesTemplateLaterStartsOpenIt();
    void emptyTableLeavesOnlyNewSheet();
    void returnsReloadAndDisableSelectionButtons_data();
    void returnsReloadAndDisableSelectionButtons();
    void newSheetPaths_data();
    void newSheetPaths();
    void sectionTapInsertsOnce();
    void sameNameAndPhoneKeptApartById();
    void selectedSheetOpensWithItsWholeRow_data();
    void selectedSheetOpensWithItsWholeRow();
    void headerCorrectedAfterSectionIsStored_data();
    void headerCorrectedAfterSectionIsStored();
    void emptyFieldToasts();
    void backKeyWritesNothing();
    void untouchedSectionWritesItsDefaults_data();
    void untouchedSectionWritesItsDefaults();
    void listChoicesStoredAsPositionsAndShownAgain_data();
    void listChoicesStoredAsPositionsAndShownAgain();
    void otherWithOnlyCrownCoat();
    void sectionTextsKeptAsTyped();
    void sectionChromeAndTitles_data();
    void sectionChromeAndTitles();
    void deleteConfirmation_data();
    void deleteConfirmation();
    void pageShowsEveryStepInOrder();
    void pageIndexTables_data();
    void pageIndexTables();
    void pageValueRuleOnRowsOnly();
    void wholeSheetFromFormsToDeletion();

private:
    void openList(Fixture& f) {
        f.start();
        FLUMORA_TAP(f, "btnForms");
        FLUMORA_TAP(f, "btnJobInfo");
        QCOMPARE(f.currentClass(), QStringLiteral("JobSheetMain"));
    }
    void fillHeader(Fixture& f, const QString& name, const QString& address, const QString& phone) {
        QVERIFY(f.type("txtName", name));
        QVERIFY(f.type("txtAddress", address));
        QVERIFY(f.type("txtPhone", phone));
    }
    // From the list: opens the sheet at position index for editing.
    void editSheet(Fixture& f, int index) {
        QVERIFY(f.tapRow("sheetList", index));
        FLUMORA_TAP(f, "btnEdit");
        QCOMPARE(f.currentClass(), QStringLiteral("jobSheetDetail"));
    }
};

void JobSheets::firstStartCopiesTemplateLaterStartsOpenIt() {
    Fixture f;
    QVERIFY(!QFile::exists(f.privatePath("JobSheets.db")));
    openList(f);
    QVERIFY(QFile::exists(f.privatePath("JobSheets.db")));
    QCOMPARE(f.find<QListWidget>("sheetList")->count(), 0);
    QVERIFY(f.find<QLabel>("emptyHint")->isVisible());
    QCOMPARE(f.title(), QStringLiteral("Job Sheets"));
    // The main menu's ping and the list's.
    QCOMPARE(jobSheetPings(f, 2), 1);

    // A sheet stored since then is still there when the list opens again: the copy is not redone.
    insertSheet(f, "Ann Flint", "1 Elm St", "555-0101");
    f.pressBack();
    FLUMORA_TAP(f, "btnJobInfo");
    QCOMPARE(listLabels(f).size(), 1);
    QVERIFY(!f.find<QLabel>("emptyHint")->isVisible());
    QVERIFY(listLabels(f).first().contains("Ann Flint"));
    QCOMPARE(jobSheetPings(f, 3), 2);
}

void JobSheets::emptyTableLeavesOnlyNewSheet() {
    Fixture f;
    openList(f);
    QVERIFY(selectionButtonsDisabled(f));
    QVERIFY(!f.tap("btnEdit"));
    QVERIFY(!f.tap("btnDelete"));
    QVERIFY(!f.tap("btnViewSheet"));
    FLUMORA_TAP(f, "btnAddNew1");
    QCOMPARE(f.currentClass(), QStringLiteral("jobSheetDetail"));
    QCOMPARE(f.title(), QStringLiteral("Detail"));
}

void JobSheets::returnsReloadAndDisableSelectionButtons_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("leave");
    // clang-format off
    QTest::newRow("edit, Done") << "btnEdit" << "jobSheetDetail" << "btnBack";
    QTest::newRow("edit, back key") << "btnEdit" << "jobSheetDetail" << "";
    QTest::newRow("delete, Cancel") << "btnDelete" << "jsDelete" << "btnCancel";
    QTest::newRow("view, back") << "btnViewSheet" << "JobSheetView" << "button1";
    QTest::newRow("new, back key") << "btnAddNew1" << "jobSheetDetail" << "";
    // clang-format on
}

void JobSheets::returnsReloadAndDisableSelectionButtons() {
    QFETCH(QString, button);
    QFETCH(QString, screen);
    QFETCH(QString, leave);
    Fixture f;
    openList(f);
    insertSheet(f, "Ann Flint", "1 Elm St", "555-0101");
    f.pressBack();
    FLUMORA_TAP(f, "btnJobInfo");
    QVERIFY(f.tapRow("sheetList", 0));
    QVERIFY(selectionButtonsEnabled(f));
    // Stored behind the list's back: the return must show it.
    insertSheet(f, "Bob Stack", "2 Oak Ave", "555-0102");
    FLUMORA_TAP(f, button);
    QCOMPARE(f.currentClass(), screen);
    if (leave.isEmpty())
        f.pressBack();
    else
        FLUMORA_TAP(f, leave);
    QCOMPARE(f.currentClass(), QStringLiteral("JobSheetMain"));
    QCOMPARE(listLabels(f).size(), 2);
    QCOMPARE(f.find<QListWidget>("sheetList")->currentRow(), -1);
    QVERIFY(selectionButtonsDisabled(f));
    // The main menu's ping and one for each of the three creations of the list.
    QCOMPARE(jobSheetPings(f, 4), 3);
    QVERIFY(toasts(f).isEmpty());
}

void JobSheets::selectedSheetOpensWithItsWholeRow_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("screen");
    QTest::newRow("edit") << "btnEdit"
                          << "jobSheetDetail";
    QTest::newRow("delete") << "btnDelete"
                            << "jsDelete";
    QTest::newRow("view") << "btnViewSheet"
                          << "JobSheetView";
}

// The list reads only what its rows show; the screen a sheet opens in gets every column.
void JobSheets::selectedSheetOpensWithItsWholeRow() {
    QFETCH(QString, button);
    QFETCH(QString, screen);
    Fixture f;
    openList(f);
    insertSheet(f, "Ann Flint", "1 Elm St", "555-0101");
    const QVariant id = insertSheet(f, "Bob Stack", "2 Oak Ave\nSalem", "555-0102");
    QVERIFY(JobSheetStore(f.privatePath(QStringLiteral("JobSheets.db")))
                .updateSection(id, {{"cplacement", "place"}, {"addNotes", "notes"}},
                               {{"place", "Outside"}, {"notes", "Cap rusted"}}));
    f.pressBack();
    FLUMORA_TAP(f, "btnJobInfo");
    QVERIFY(f.tapRow("sheetList", 1));
    FLUMORA_TAP(f, button);
    QCOMPARE(f.currentClass(), screen);
    const Record data = f.current()->data();
    QCOMPARE(data.value("id"), id);
    QCOMPARE(data.value("cName").toString(), QStringLiteral("Bob Stack"));
    QCOMPARE(data.value("Address").toString(), QStringLiteral("2 Oak Ave\nSalem"));
    QCOMPARE(data.value("cplacement").toString(), QStringLiteral("Outside"));
    QCOMPARE(data.value("addNotes").toString(), QStringLiteral("Cap rusted"));
    QVERIFY(data.contains("proof"));
}

void JobSheets::newSheetPaths_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("phone");
    QTest::addColumn<int>("stored");
    // clang-format off
    QTest::newRow("all filled") << "Ann Flint" << "1 Elm St" << "555-0101" << 1;
    QTest::newRow("blanks count as filled") << " " << " " << " " << 1;
    QTest::newRow("name empty") << "" << "1 Elm St" << "555-0101" << 0;
    QTest::newRow("address empty") << "Ann Flint" << "" << "555-0101" << 0;
    QTest::newRow("phone empty") << "Ann Flint" << "1 Elm St" << "" << 0;
    // clang-format on
}

void JobSheets::newSheetPaths() {
    QFETCH(QString, name);
    QFETCH(QString, address);
    QFETCH(QString, phone);
    QFETCH(int, stored);
    Fixture f;
    openList(f);
    FLUMORA_TAP(f, "btnAddNew1");
    fillHeader(f, name, address, phone);
    FLUMORA_TAP(f, "btnBack");
    QCOMPARE(f.currentClass(), QStringLiteral("JobSheetMain"));
    const QList<Record> rows = storedRows(f);
    QCOMPARE(rows.size(), stored);
    QCOMPARE(listLabels(f).size(), stored);
    if (stored) {
        QCOMPARE(rows.first().value("cName").toString(), name);
        QCOMPARE(rows.first().value("Address").toString(), address);
        QCOMPARE(rows.first().value("phone").toString(), phone);
        QVERIFY(rows.first().value("f1s").isNull());
    }
}

void JobSheets::sectionTapInsertsOnce() {
    Fixture f;
    openList(f);
    FLUMORA_TAP(f, "btnAddNew1");
    fillHeader(f, "Ann Flint", "1 Elm St", "555-0101");
    QVERIFY(tapSection(f, "Flues"));
    QCOMPARE(f.currentClass(), QStringLiteral("FlueDetails"));
    QList<Record> rows = storedRows(f);
    QCOMPARE(rows.size(), 1);
    const QVariant id = rows.first().value("id");
    QCOMPARE(f.current()->data().value("id").toString(), id.toString());
    QCOMPARE(f.current()->data().value("name").toString(), QStringLiteral("Ann Flint"));
    QVERIFY(!f.current()->data().contains("cName"));
    QVERIFY(f.pickRow("cmbo1", 3));
    FLUMORA_TAP(f, "btnBack");
    QCOMPARE(f.currentClass(), QStringLiteral("jobSheetDetail"));
    QCOMPARE(textOf(f, "txtName"), QStringLiteral("Ann Flint"));
    QVERIFY(tapSection(f, "Notes"));
    QCOMPARE(f.currentClass(), QStringLiteral("jsNotes"));
    QVERIFY(f.type("notes", "Sweep in spring"));
    FLUMORA_TAP(f, "btnBack");
    FLUMORA_TAP(f, "btnBack");
    rows = storedRows(f);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first().value("f1s").toInt(), 3);
    QCOMPARE(rows.first().value("addNotes").toString(), QStringLiteral("Sweep in spring"));
    QVERIFY(toasts(f).isEmpty());
}

void JobSheets::sameNameAndPhoneKeptApartById() {
    Fixture f;
    openList(f);
    const QVariant first = insertSheet(f, "Ann Flint", "1 Elm St", "555-0101");
    f.pressBack();
    FLUMORA_TAP(f, "btnJobInfo");
    FLUMORA_TAP(f, "btnAddNew1");
    fillHeader(f, "Ann Flint", "1 Elm St", "555-0101");
    QVERIFY(tapSection(f, "Notes"));
    QVERIFY(f.type("notes", "second sheet"));
    FLUMORA_TAP(f, "btnBack");
    FLUMORA_TAP(f, "btnBack");
    QCOMPARE(listLabels(f).size(), 2);
    QCOMPARE(listLabels(f).at(0), listLabels(f).at(1));
    const QList<Record> rows = storedRows(f);
    QCOMPARE(rows.size(), 2);
    QVERIFY(rows.at(0).value("addNotes").isNull());
    QCOMPARE(rows.at(1).value("addNotes").toString(), QStringLiteral("second sheet"));

    // Editing the second changes only the second; deleting the first leaves the second.
    editSheet(f, 1);
    QVERIFY(f.clearText("txtName"));
    QVERIFY(f.type("txtName", "Ann Flint-Stone"));
    FLUMORA_TAP(f, "btnBack");
    QCOMPARE(storedRow(f, first).value("cName").toString(), QStringLiteral("Ann Flint"));
    QCOMPARE(storedRows(f).at(1).value("cName").toString(), QStringLiteral("Ann Flint-Stone"));
    QVERIFY(f.tapRow("sheetList", 0));
    FLUMORA_TAP(f, "btnDelete");
    FLUMORA_TAP(f, "btnOk");
    QCOMPARE(storedRows(f).size(), 1);
    QCOMPARE(storedRows(f).first().value("addNotes").toString(), QStringLiteral("second sheet"));
}

void JobSheets::headerCorrectedAfterSectionIsStored_data() {
    QTest::addColumn<bool>("newSheet");
    // clang-format off
    QTest::newRow("existing sheet") << false;
    QTest::newRow("new sheet") << true;
    // clang-format on
}

void JobSheets::headerCorrectedAfterSectionIsStored() {
    QFETCH(bool, newSheet);
    Fixture f;
    openList(f);
    if (newSheet) {
        FLUMORA_TAP(f, "btnAddNew1");
        fillHeader(f, "Ann Flint", "1 Elm St", "555-0101");
    } else {
        insertSheet(f, "Ann Flint", "1 Elm St", "555-0101");
        f.pressBack();
        FLUMORA_TAP(f, "btnJobInfo");
        editSheet(f, 0);
        QVERIFY(f.clearText("txtName"));
        QVERIFY(f.type("txtName", "Ann Flynt"));
    }
    QVERIFY(tapSection(f, "Woodstove"));
    FLUMORA_TAP(f, "btnBack");
    // Corrected after the section: name and telephone.
    QVERIFY(f.clearText("txtName"));
    QVERIFY(f.type("txtName", "Anne Flint"));
    QVERIFY(f.clearText("txtPhone"));
    QVERIFY(f.type("txtPhone", "555-0199"));
    QVERIFY(tapSection(f, "Notes"));
    QCOMPARE(f.currentClass(), QStringLiteral("jsNotes"));
    QCOMPARE(storedRows(f).first().value("cName").toString(), QStringLiteral("Anne Flint"));
    f.pressBack();
    QVERIFY(f.clearText("txtAddress"));
    QVERIFY(f.type("txtAddress", "9 Birch Rd\nSpringfield"));
    FLUMORA_TAP(f, "btnBack");
    const QList<Record> rows = storedRows(f);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first().value("cName").toString(), QStringLiteral("Anne Flint"));
    QCOMPARE(rows.first().value("phone").toString(), QStringLiteral("555-0199"));
    QCOMPARE(rows.first().value("Address").toString(), QStringLiteral("9 Birch Rd\nSpringfield"));
    QVERIFY(toasts(f).isEmpty());
}

void JobSheets::emptyFieldToasts() {
    Fixture f;
    openList(f);
    FLUMORA_TAP(f, "btnAddNew1");
    fillHeader(f, "Ann Flint", "", "555-0101");
    // Not saved yet: the save is refused, then the section is.
    QVERIFY(tapSection(f, "Flues"));
    QCOMPARE(f.currentClass(), QStringLiteral("jobSheetDetail"));
    // The later Toast goes just before the earlier one in the element list.
    QCOMPARE(toasts(f), (QStringList{"Make sure Name, Address, and Phone are filled first1",
                                     "Please Fill in the Required Fields"}));
    // Both can be read: they stand apart, inside the screen.
    QList<QRect> boxes;
    for (int i = 0; i < f.current()->numElements(); ++i)
        if (QWidget* e = f.current()->elementAt(i); e->inherits("Toast"))
            boxes << QRect(e->mapTo(f.current(), QPoint(0, 0)), e->size());
    QCOMPARE(boxes.size(), 2);
    QVERIFY(!boxes.at(0).intersects(boxes.at(1)));
    QVERIFY(f.current()->rect().contains(boxes.at(0)) && f.current()->rect().contains(boxes.at(1)));
    QVERIFY(storedRows(f).isEmpty());
    // The Toasts go after their times: 3000 ms, then 4000 ms.
    Fixture::settle(3300);
    QCOMPARE(toasts(f), QStringList{"Make sure Name, Address, and Phone are filled first1"});
    Fixture::settle(1000);
    QVERIFY(toasts(f).isEmpty());
    // The same item again is no change; nothing happens.
    QVERIFY(tapSection(f, "Flues"));
    QVERIFY(toasts(f).isEmpty());

    // Once saved, an emptied field refuses a section with the second Toast only.
    QVERIFY(f.type("txtAddress", "1 Elm St"));
    QVERIFY(tapSection(f, "Notes"));
    QCOMPARE(f.currentClass(), QStringLiteral("jsNotes"));
    FLUMORA_TAP(f, "btnBack");
    QVERIFY(f.clearText("txtPhone"));
    QVERIFY(tapSection(f, "Other"));
    QCOMPARE(f.currentClass(), QStringLiteral("jobSheetDetail"));
    QCOMPARE(toasts(f), QStringList{"Make sure Name, Address, and Phone are filled first1"});
    FLUMORA_TAP(f, "btnBack");
    QCOMPARE(f.currentClass(), QStringLiteral("JobSheetMain"));
    QCOMPARE(storedRows(f).first().value("phone").toString(), QStringLiteral("555-0101"));
}

void JobSheets::backKeyWritesNothing() {
    Fixture f;
    openList(f);
    FLUMORA_TAP(f, "btnAddNew1");
    fillHeader(f, "Ann Flint", "1 Elm St", "555-0101");
    f.pressBack();
    QCOMPARE(f.currentClass(), QStringLiteral("JobSheetMain"));
    QVERIFY(storedRows(f).isEmpty());

    const QVariant id = insertSheet(f, "Ann Flint", "1 Elm St", "555-0101");
    f.pressBack();
    FLUMORA_TAP(f, "btnJobInfo");
    editSheet(f, 0);
    QVERIFY(tapSection(f, "Furnace / Boiler"));
    QVERIFY(f.type("txtBTU", "80000"));
    FLUMORA_TAP(f, "togFuel");
    f.pressBack();
    QCOMPARE(f.currentClass(), QStringLiteral("jobSheetDetail"));
    QCOMPARE(textOf(f, "txtName"), QStringLiteral("Ann Flint"));
    const Record row = storedRow(f, id);
    QVERIFY(row.value("hbtus").isNull());
    QVERIFY(row.value("htype").isNull());
    QVERIFY(f.clearText("txtName"));
    QVERIFY(f.type("txtName", "Someone Else"));
    f.pressBack();
    QCOMPARE(storedRow(f, id).value("cName").toString(), QStringLiteral("Ann Flint"));
}

void JobSheets::untouchedSectionWritesItsDefaults_data() {
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("editor");
    QTest::addColumn<Record>("written");
    const Record flues{{"f1s", 0}, {"f1h", ""}, {"f1a", 0},  {"f2s", 0}, {"f2h", ""},
                       {"f2a", 0}, {"f3s", 0},  {"f3h", ""}, {"f3a", 0}, {"cplacement", "Outside"}};
    // clang-format off
    QTest::newRow("flues") << "Flues" << "FlueDetails" << flues;
    QTest::newRow("fireplace") << "Fireplace Opening" << "Fireplace" << Record{{"fOpening", ""}, {"fcl", ""}, {"fnotes", ""}};
    QTest::newRow("wood stove") << "Woodstove" << "jsWoodStove" << Record{{"wcs", ""}, {"wcp", ""}};
    QTest::newRow("furnace") << "Furnace / Boiler" << "jsFurnace" << Record{{"hbtus", ""}, {"hcollar", ""}, {"hnozzle", ""}, {"hconnector", ""}, {"htype", "Oil"}};
    QTest::newRow("water heater") << "Hot Water Heater" << "jsWaterHeater" << Record{{"whbtus", ""}, {"whcollar", ""}};
    QTest::newRow("dampers") << "Damper Sizes" << "jsDampers" << Record{{"d1s", 0}, {"d2s", 0}, {"d3s", 0}};
    QTest::newRow("multi-flue cap") << "Multiflue Cap" << "jsMulti" << Record{{"mcA", ""}, {"mcB", ""}, {"mcsA", ""}, {"mcsB", ""}, {"tt", ""}};
    QTest::newRow("roof") << "Roof/Scaffold Details" << "jsScaff" << Record{{"rp", ""}, {"rt", ""}, {"ll", ""}, {"scNotes", ""}};
    QTest::newRow("notes") << "Notes" << "jsNotes" << Record{{"addNotes", ""}};
    QTest::newRow("other") << "Other" << "jsOther" << Record{{"rCap", "false"}, {"rTiles", "false"}, {"coat", "false"}, {"proof", "false"}};
    // clang-format on
}

void JobSheets::untouchedSectionWritesItsDefaults() {
    QFETCH(QString, section);
    QFETCH(QString, editor);
    QFETCH(Record, written);
    Fixture f;
    openList(f);
    const QVariant other = insertSheet(f, "Bob Stack", "2 Oak Ave", "555-0102");
    const QVariant id = insertSheet(f, "Ann Flint", "1 Elm St", "555-0101");
    f.pressBack();
    FLUMORA_TAP(f, "btnJobInfo");
    editSheet(f, 1);
    QVERIFY(tapSection(f, section));
    QCOMPARE(f.currentClass(), editor);
    // Never saved: "N/A" in every list, empty texts, every switch off.
    for (DropDownList* list : f.current()->findChildren<DropDownList*>())
        QCOMPARE(list->selectedItem().value().value("label").toString(), QStringLiteral("N/A"));
    for (ToggleSwitch* toggle : f.current()->findChildren<ToggleSwitch*>())
        QVERIFY(!toggle->isOn());
    FLUMORA_TAP(f, "btnBack");
    QCOMPARE(f.currentClass(), QStringLiteral("jobSheetDetail"));

    const Record row = storedRow(f, id);
    for (auto it = row.cbegin(); it != row.cend(); ++it) {
        if (written.contains(it.key())) {
            QVERIFY2(!it.value().isNull(), qPrintable(it.key()));
            QCOMPARE(it.value().toString(), written.value(it.key()).toString());
            if (written.value(it.key()).typeId() == QMetaType::Int)
                QCOMPARE(it.value().typeId(), QMetaType::LongLong);
        } else if (it.key() == "cName") {
            QCOMPARE(it.value().toString(), QStringLiteral("Ann Flint"));
        } else if (it.key() != "id" && it.key() != "Address" && it.key() != "phone") {
            QVERIFY2(it.value().isNull(), qPrintable(it.key()));
        }
    }
    const Record untouched = storedRow(f, other);
    for (auto it = untouched.cbegin(); it != untouched.cend(); ++it) {
        if (!QStringList{"id", "cName", "Address", "phone"}.contains(it.key()))
            QVERIFY2(it.value().isNull(), qPrintable(it.key()));
    }
}

void JobSheets::listChoicesStoredAsPositionsAndShownAgain_data() {
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("column");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("label");
    // clang-format off
    QTest::newRow("flue 3, 14in.") << "Flues" << "cmbo3" << "f3s" << 18 << "14in. Round";
    QTest::newRow("flue 1, 5.5in.") << "Flues" << "cmbo1" << "f1s" << 10 << "5.5in. Round";
    QTest::newRow("appliance 2") << "Flues" << "cmbo2a" << "f2a" << 2 << "Woodstove";
    QTest::newRow("damper 1, 10in.") << "Damper Sizes" << "d1" << "d1s" << 13 << "10in. Round";
    QTest::newRow("damper 3, 6in.") << "Damper Sizes" << "d3" << "d3s" << 9 << "6in. Round";
    // clang-format on
}

void JobSheets::listChoicesStoredAsPositionsAndShownAgain() {
    QFETCH(QString, section);
    QFETCH(QString, list);
    QFETCH(QString, column);
    QFETCH(int, index);
    QFETCH(QString, label);
    Fixture f;
    openList(f);
    const QVariant id = insertSheet(f, "Ann Flint", "1 Elm St", "555-0101");
    f.pressBack();
    FLUMORA_TAP(f, "btnJobInfo");
    editSheet(f, 0);
    QVERIFY(tapSection(f, section));
    QVERIFY(f.pickRow(list, index));
    QVERIFY(f.find<DropDownList>(list)->text().startsWith(label));
    FLUMORA_TAP(f, "btnBack");
    QCOMPARE(storedRow(f, id).value(column).toInt(), index);
    QVERIFY(tapSection(f, section));
    QCOMPARE(f.find<DropDownList>(list)->selectedIndex(), index);
    QCOMPARE(f.find<DropDownList>(list)->selectedItem().value().value("label").toString(), label);
}

void JobSheets::otherWithOnlyCrownCoat() {
    Fixture f;
    openList(f);
    const QVariant id = insertSheet(f, "Ann Flint", "1 Elm St", "555-0101");
    f.pressBack();
    FLUMORA_TAP(f, "btnJobInfo");
    editSheet(f, 0);
    QVERIFY(tapSection(f, "Other"));
    FLUMORA_TAP(f, "togCC");
    FLUMORA_TAP(f, "btnBack");
    const Record row = storedRow(f, id);
    QCOMPARE(row.value("rCap").toString(), QStringLiteral("false"));
    QCOMPARE(row.value("rTiles").toString(), QStringLiteral("false"));
    QCOMPARE(row.value("coat").toString(), QStringLiteral("true"));
    QCOMPARE(row.value("proof").toString(), QStringLiteral("false"));
    QVERIFY(tapSection(f, "Other"));
    QVERIFY(f.find<ToggleSwitch>("togCC")->isOn());
    QVERIFY(!f.find<ToggleSwitch>("togCap")->isOn());
}

void JobSheets::sectionTextsKeptAsTyped() {
    Fixture f;
    openList(f);
    const QVariant id = insertSheet(f, "Ann Flint", "1 Elm St", "555-0101");
    f.pressBack();
    FLUMORA_TAP(f, "btnJobInfo");
    editSheet(f, 0);
    QVERIFY(tapSection(f, "Roof/Scaffold Details"));
    QVERIFY(f.type("rp", "007"));
    QVERIFY(f.type("rt1", "O'Brien's \"slate\""));
    QVERIFY(f.type("sd", "north side\nsteep"));
    FLUMORA_TAP(f, "btnBack");
    const Record row = storedRow(f, id);
    QCOMPARE(row.value("rp").toString(), QStringLiteral("007"));
    QCOMPARE(row.value("rt").toString(), QStringLiteral("O'Brien's \"slate\""));
    QCOMPARE(row.value("ll").toString(), QString(""));
    QCOMPARE(row.value("scNotes").toString(), QStringLiteral("north side\nsteep"));
    QVERIFY(tapSection(f, "Roof/Scaffold Details"));
    QCOMPARE(textOf(f, "rp"), QStringLiteral("007"));
    QCOMPARE(textOf(f, "sd"), QStringLiteral("north side\nsteep"));
}

void JobSheets::sectionChromeAndTitles_data() {
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("picture");
    // clang-format off
    QTest::newRow("flues") << "Flues" << "" << false;
    QTest::newRow("fireplace") << "Fireplace Opening" << "" << false;
    QTest::newRow("wood stove") << "Woodstove" << "WoodStove" << false;
    QTest::newRow("furnace") << "Furnace / Boiler" << "Furnace/Boiler" << false;
    QTest::newRow("water heater") << "Hot Water Heater" << "Hot Water Heater" << false;
    QTest::newRow("dampers") << "Damper Sizes" << "Dampers" << false;
    QTest::newRow("multi-flue cap") << "Multiflue Cap" << "MultiFlue Cap" << true;
    QTest::newRow("roof") << "Roof/Scaffold Details" << "Roof / Scaffolding" << false;
    QTest::newRow("notes") << "Notes" << "Notes" << false;
    QTest::newRow("other") << "Other" << "Other" << false;
    // clang-format on
}

void JobSheets::sectionChromeAndTitles() {
    QFETCH(QString, section);
    QFETCH(QString, title);
    QFETCH(bool, picture);
    Fixture f;
    openList(f);
    FLUMORA_TAP(f, "btnAddNew1");
    fillHeader(f, "Ann Flint", "1 Elm St", "555-0101");
    QVERIFY(tapSection(f, section));
    QCOMPARE(f.title(), title);
    QVERIFY(f.find<QWidget>("btnBack"));
    QVERIFY(!f.find<QWidget>("button1"));
    QVERIFY(!f.find<QWidget>("visitus"));
    f.pressMenu();
    QVERIFY(!f.find<QWidget>("btnAbout"));
    auto* img = f.find<QLabel>("img");
    QCOMPARE(img != nullptr, picture);
    if (img)
        QVERIFY(!img->pixmap().isNull());
}

void JobSheets::deleteConfirmation_data() {
    QTest::addColumn<QString>("way");
    QTest::addColumn<int>("left");
    // clang-format off
    QTest::newRow("OK") << "btnOk" << 1;
    QTest::newRow("Cancel") << "btnCancel" << 2;
    QTest::newRow("back key") << "" << 2;
    // clang-format on
}

void JobSheets::deleteConfirmation() {
    QFETCH(QString, way);
    QFETCH(int, left);
    Fixture f;
    openList(f);
    insertSheet(f, "Ann Flint", "1 Elm St", "555-0101");
    const QVariant keep = insertSheet(f, "Bob Stack", "2 Oak Ave", "555-0102");
    f.pressBack();
    FLUMORA_TAP(f, "btnJobInfo");
    QVERIFY(f.tapRow("sheetList", 0));
    FLUMORA_TAP(f, "btnDelete");
    QCOMPARE(f.currentClass(), QStringLiteral("jsDelete"));
    QCOMPARE(f.title(), QStringLiteral("Delete Job Sheet?"));
    QCOMPARE(f.find<QLabel>("lblName")->text(), QStringLiteral("Ann Flint"));
    QVERIFY(!f.find<QWidget>("button1"));
    QVERIFY(!f.find<QWidget>("visitus"));
    if (way.isEmpty())
        f.pressBack();
    else
        FLUMORA_TAP(f, way);
    QCOMPARE(f.currentClass(), QStringLiteral("JobSheetMain"));
    QCOMPARE(storedRows(f).size(), left);
    QCOMPARE(listLabels(f).size(), left);
    QCOMPARE(storedRows(f).last().value("id"), keep);
}

void JobSheets::pageShowsEveryStepInOrder() {
    Fixture f;
    f.start();
    f.navigator().push<JobSheetView>(Record{{"id", 1},
                                            {"cName", "Ann Flint"},
                                            {"Address", "1 Elm St\nSpringfield"},
                                            {"phone", "555-0101"},
                                            {"addNotes", "line one\nline two"}});
    Fixture::settle();
    QCOMPARE(f.title(), QString());
    QVERIFY(f.find<QWidget>("button1"));
    QVERIFY(!f.find<QWidget>("visitus"));
    QCOMPARE(f.onWhite(), true);
    const QStringList expected{
        "customer: Ann Flint | 1 Elm St\nSpringfield | 555-0101",
        "heading: Flues:",
        "row: Chimney Placement: = ",
        "row: Flue 1 Height: = ",
        "row: Flue 1 Size: = ",
        "row: Flue 1 Type: = ",
        "spacer",
        "row: Flue 2 Height: = ",
        "row: Flue 2 Size: = ",
        "row: Flue 2 Type: = ",
        "spacer",
        "row: Flue 3 Height: = ",
        "row: Flue 3 Size: = ",
        "row: Flue 3 Type: = ",
        "spacer",
        "heading: Fireplace Opening:",
        "row: Opening Size = ",
        "row: Length to Bottom Tile: = ",
        "row: Narrow Or Change?: = ",
        "spacer",
        "heading: WoodStove:",
        "row: Collar Size: = ",
        "row: Collar Placement: = ",
        "spacer",
        "heading: Furnace / Boiler:",
        "row: BTU Input: = ",
        "row: Nozzle Size: = ",
        "row: Collar Size: = ",
        "row: Connector Length: = ",
        "row: Fuel Type: = ",
        "spacer",
        "heading: Water Heater:",
        "row: BTU Input: = ",
        "row: Collar Size: = ",
        "spacer",
        "heading: Dampers",
        "row: Damper 1 Size: = ",
        "row: Damper 2 Size: = ",
        "row: Damper 3 Size: = ",
        "spacer",
        "spacer",
        "heading: Multiflue Cap",
        "img",
        "row: A: = ",
        "row: B: = ",
        "row: a: = ",
        "row: b = ",
        "row: Tallest Tile: = ",
        "spacer",
        "heading: Roof/Scaffold Notes:",
        "row: Roof Pitch: = ",
        "row: Roof Shingle Type: = ",
        "row: Long Ladders?: = ",
        "row: Special Notes: = ",
        "spacer",
        "heading: Notes:",
        "notes: line one\nline two",
        "spacer",
        "heading: Other:",
        "row: Replace Cap = ",
        "row: Remove Tiles: = ",
        "row: Crown Coat = ",
        "row: Water Proof = ",
        "spacer",
        "spacer",
        "spacer",
    };
    QCOMPARE(pageLines(f), expected);
    QWidget* picture = f.find<QWidget>("img");
    QVERIFY(picture->height() > 100);
    QCOMPARE(picture->width(), f.find<QWidget>("gMain")->layout()->contentsRect().width());
}

void JobSheets::pageIndexTables_data() {
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("flue");
    QTest::addColumn<QString>("damper");
    QTest::addColumn<QString>("appliance");
    // clang-format off
    QTest::newRow("0")  << QVariant(0)  << "N/A"          << "N/A"          << "N/A";
    QTest::newRow("2")  << QVariant(2)  << "8 x 12"       << "8 x 12"       << "WoodStove";
    QTest::newRow("3")  << QVariant(3)  << "12 x 12"      << "12 x 12"      << "Heater";
    QTest::newRow("4")  << QVariant(4)  << "13 x 13"      << "13 x 13"      << "";
    QTest::newRow("9")  << QVariant(9)  << "5 in. Round"  << "6 in. Round"  << "";
    QTest::newRow("10") << QVariant(10) << "5.5 in Round" << "7 in. Round"  << "";
    QTest::newRow("13") << QVariant(13) << "8 in. Round"  << "10 in. Round" << "";
    QTest::newRow("14") << QVariant(14) << "9 in. Round"  << ""             << "";
    QTest::newRow("18") << QVariant(18) << "14 in. Round" << ""             << "";
    QTest::newRow("-1") << QVariant(-1) << ""             << ""             << "";
    QTest::newRow("19") << QVariant(19) << ""             << ""             << "";
    QTest::newRow("text") << QVariant("Heater") << ""     << ""             << "";
    QTest::newRow("no value") << QVariant() << ""         << ""             << "";
    // clang-format on
}

void JobSheets::pageIndexTables() {
    QFETCH(QVariant, stored);
    QFETCH(QString, flue);
    QFETCH(QString, damper);
    QFETCH(QString, appliance);
    Fixture f;
    f.start();
    f.navigator().push<JobSheetView>(Record{{"f2s", stored}, {"d3s", stored}, {"f1a", stored}});
    Fixture::settle();
    const QStringList lines = pageLines(f);
    QVERIFY(lines.contains("row: Flue 2 Size: = " + flue));
    QVERIFY(lines.contains("row: Damper 3 Size: = " + damper));
    QVERIFY(lines.contains("row: Flue 1 Type: = " + appliance));
}

void JobSheets::pageValueRuleOnRowsOnly() {
    Fixture f;
    f.start();
    f.navigator().push<JobSheetView>(Record{{"cName", "true"},
                                            {"f1h", "true"},
                                            {"rCap", "false"},
                                            {"coat", "true"},
                                            {"cplacement", "Outside"},
                                            {"htype", "Oil"},
                                            {"addNotes", "false"},
                                            {"rp", "True"}});
    Fixture::settle();
    const QStringList lines = pageLines(f);
    QCOMPARE(lines.first(), QStringLiteral("customer: true |  | "));
    QVERIFY(lines.contains("row: Flue 1 Height: = Yes"));
    QVERIFY(lines.contains("row: Replace Cap = No"));
    QVERIFY(lines.contains("row: Crown Coat = Yes"));
    QVERIFY(lines.contains("row: Chimney Placement: = Outside"));
    QVERIFY(lines.contains("row: Fuel Type: = Oil"));
    QVERIFY(lines.contains("row: Roof Pitch: = True"));
    QVERIFY(lines.contains("notes: false"));
}

void JobSheets::wholeSheetFromFormsToDeletion() {
    Fixture f;
    openList(f);
    FLUMORA_TAP(f, "btnAddNew1");
    fillHeader(f, "Ann Flint", "1 Elm St\nSpringfield", "555-0101");

    QVERIFY(tapSection(f, "Flues"));
    QVERIFY(f.pickRow("cmbo1", 10));
    QVERIFY(f.type("h1", "24 ft"));
    QVERIFY(f.pickRow("cmbo1a", 1));
    QVERIFY(f.pickRow("cmbo3", 18));
    FLUMORA_TAP(f, "togPlacement");
    FLUMORA_TAP(f, "btnBack");
    QVERIFY(tapSection(f, "Fireplace Opening"));
    QVERIFY(f.type("txtOpening", "36 x 30"));
    QVERIFY(f.type("txtCL", "18"));
    QVERIFY(f.type("txtExplain", "narrows\nat the smoke shelf"));
    FLUMORA_TAP(f, "btnBack");
    QVERIFY(tapSection(f, "Woodstove"));
    QVERIFY(f.type("txtCollar", "6"));
    QVERIFY(f.type("txtCollarPlace", "top"));
    FLUMORA_TAP(f, "btnBack");
    QVERIFY(tapSection(f, "Furnace / Boiler"));
    QVERIFY(f.type("txtBTU", "100000"));
    QVERIFY(f.type("txtCollar", "5"));
    QVERIFY(f.type("txtNozzle", "0.85"));
    QVERIFY(f.type("txtConnectorLength", "8 ft"));
    FLUMORA_TAP(f, "togFuel");
    FLUMORA_TAP(f, "btnBack");
    QVERIFY(tapSection(f, "Hot Water Heater"));
    QVERIFY(f.type("txtBTUS", "40000"));
    QVERIFY(f.type("txtCollar", "3"));
    FLUMORA_TAP(f, "btnBack");
    QVERIFY(tapSection(f, "Damper Sizes"));
    QVERIFY(f.pickRow("d1", 9));
    FLUMORA_TAP(f, "btnBack");
    QVERIFY(tapSection(f, "Multiflue Cap"));
    QVERIFY(f.type("A", "30"));
    QVERIFY(f.type("B", "20"));
    QVERIFY(f.type("sA", "26"));
    QVERIFY(f.type("sB", "16"));
    QVERIFY(f.type("tt", "10"));
    FLUMORA_TAP(f, "btnBack");
    QVERIFY(tapSection(f, "Roof/Scaffold Details"));
    QVERIFY(f.type("rp", "8/12"));
    QVERIFY(f.type("rt1", "asphalt"));
    QVERIFY(f.type("ll", "true"));
    QVERIFY(f.type("sd", "dog in yard"));
    FLUMORA_TAP(f, "btnBack");
    QVERIFY(tapSection(f, "Notes"));
    QVERIFY(f.type("notes", "call first\nback door"));
    FLUMORA_TAP(f, "btnBack");
    QVERIFY(tapSection(f, "Other"));
    FLUMORA_TAP(f, "togCap");
    FLUMORA_TAP(f, "togWP");
    FLUMORA_TAP(f, "btnBack");
    // The header corrected at the end.
    QVERIFY(f.clearText("txtPhone"));
    QVERIFY(f.type("txtPhone", "555-0199"));
    FLUMORA_TAP(f, "btnBack");
    QCOMPARE(storedRows(f).size(), 1);

    QVERIFY(f.tapRow("sheetList", 0));
    FLUMORA_TAP(f, "btnViewSheet");
    QCOMPARE(f.currentClass(), QStringLiteral("JobSheetView"));
    const QStringList lines = pageLines(f);
    QCOMPARE(lines.first(), QStringLiteral("customer: Ann Flint | 1 Elm St\nSpringfield | 555-0199"));
    for (const char* line : {"row: Chimney Placement: = Inside",
                             "row: Flue 1 Height: = 24 ft",
                             "row: Flue 1 Size: = 5.5 in Round",
                             "row: Flue 1 Type: = Fireplace",
                             "row: Flue 2 Size: = N/A",
                             "row: Flue 3 Size: = 14 in. Round",
                             "row: Opening Size = 36 x 30",
                             "row: Narrow Or Change?: = narrows\nat the smoke shelf",
                             "row: Collar Placement: = top",
                             "row: BTU Input: = 100000",
                             "row: Nozzle Size: = 0.85",
                             "row: Fuel Type: = Gas",
                             "row: BTU Input: = 40000",
                             "row: Damper 1 Size: = 6 in. Round",
                             "row: Damper 2 Size: = N/A",
                             "row: a: = 26",
                             "row: b = 16",
                             "row: Tallest Tile: = 10",
                             "row: Long Ladders?: = Yes",
                             "row: Special Notes: = dog in yard",
                             "notes: call first\nback door",
                             "row: Replace Cap = Yes",
                             "row: Remove Tiles: = No",
                             "row: Crown Coat = No",
                             "row: Water Proof = Yes"})
        QVERIFY2(lines.contains(QString::fromUtf8(line)), line);
    FLUMORA_TAP(f, "button1");
    QVERIFY(f.tapRow("sheetList", 0));
    FLUMORA_TAP(f, "btnDelete");
    FLUMORA_TAP(f, "btnOk");
    QVERIFY(storedRows(f).isEmpty());
    QVERIFY(listLabels(f).isEmpty());
}

QTEST_MAIN(JobSheets)
#include "tst_jobsheets.moc"
