/*
 * Deletes one component or a whole inspection through the app's confirmation screens, then checks
 * the database rows, the photo files and the screen left on top. Records and photos are seeded
 * first, then the app starts and the confirmation screen opens. Two tests change the database
 * while that screen is open, so that one statement fails; what is left afterwards shows the order
 * of the steps, since work done before the failure stays done.
 */
#include "InspectionSeed.h"
#include "platform/Database.h"
#include "ui/inspections/DeleteInspection.h"
#include "ui/inspections/DeletePart.h"
#include "ui/inspections/InspectionDetail.h"
#include "ui/inspections/InspectionMain.h"
#include "ui/inspections/InspectionPreview.h"
#include "ui/inspections/PartListContainer.h"
#include "ui/inspections/checklists/MasonryChimney.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>

using namespace InspectionSeed;

class Deletions : public QObject {
    Q_OBJECT
private slots:
    void componentDeletionRemovesItsPhotosThenItsFindings();
    void componentDeletionTouchesNoOtherComponent_data();
    void componentDeletionTouchesNoOtherComponent();
    void componentNeverSavedDeletesNothing();
    void failingComponentStatementEndsTheDeletion();
    void deletionScreensStartWithoutStatus_data();
    void deletionScreensStartWithoutStatus();
    void inspectionDeletionRemovesTheWholeFolder();
    void inspectionWithoutFindingsLeavesItsFolder();
    void cancelledInspectionDeletionKeepsEverything();
    void failingRecordDeletionEndsAfterTheFindings();

private:
    // The detail screen with the checklist of component `name` open over it.
    static void openComponent(Fixture& f, const Record& r, const QString& name);
};

// Ends on the DeletePart screen with nothing deleted yet, so callers can still look at the
// hand-back record or break the database before they confirm. The component needs no stored row,
// because its name is passed as a screen argument.
void Deletions::openComponent(Fixture& f, const Record& r, const QString& name) {
    f.start();
    f.navigator().push<InspectionDetail>(r);
    Fixture::settle();
    f.navigator().push<MasonryChimney>({{"userData", r}, {"PartName", name}});
    Fixture::settle();
    QVERIFY(f.tap("btnDelete"));
    QCOMPARE(f.currentClass(), QStringLiteral("DeletePart"));
    QCOMPARE(f.title(), QStringLiteral("Confirmation"));
    QCOMPARE(f.find<QLabel>("lblName")->text(), name);
}

void Deletions::componentDeletionRemovesItsPhotosThenItsFindings() {
    Fixture f;
    const Record r = addInspection(f);
    // Flue gets three kinds of row: one with a photo on disk, one naming a file that does not
    // exist and one without a photo. None of them may stop the deletion. No Flue row names 3b.jpg
    // or stray.jpg, so both must stay.
    addFinding(f, r, "Flue", "Other", "N/A", "1a.jpg");
    addFinding(f, r, "Flue", "Damper", "N/A", "2gone.jpg");
    addFinding(f, r, "Flue", "Obstructions");
    addFinding(f, r, "Hearth", "Other", "N/A", "3b.jpg");
    addPhoto(f, r, "1a.jpg", QSize(40, 40));
    addPhoto(f, r, "3b.jpg", QSize(40, 40));
    addPhoto(f, r, "stray.jpg", QSize(40, 40));
    openComponent(f, r, "Flue");
    const Record back = f.current()->returnObject();
    QCOMPARE(back.value("Skip").toBool(), true);
    QCOMPARE(back.value("ID"), r.value("ID"));
    FLUMORA_TAP(f, "btnConfirmed");
    QCOMPARE(f.currentClass(), QStringLiteral("InspectionDetail"));
    // Depth 2 is the main view plus the detail screen: the checklist of the deleted component is
    // no longer on the stack.
    QCOMPARE(f.depth(), 2);
    QCOMPARE(photoFiles(f, r), (QStringList{"3b.jpg", "stray.jpg"}));
    const QList<Record> left = InspectionStore(f.storage()).findings(r.value("ID").toLongLong());
    QCOMPARE(left.size(), 1);
    QCOMPARE(left[0].value("PartName").toString(), QStringLiteral("Hearth"));
    const QList<PartListContainer*> cards = f.current()->findChildren<PartListContainer*>();
    // The detail screen was opened with both Flue and Hearth stored, so a single card shows that
    // it was refreshed after the deletion.
    QCOMPARE(cards.size(), 1);
    QCOMPARE(cards[0]->findChild<QLabel*>("partName")->text(), QStringLiteral("Hearth"));
}

void Deletions::componentDeletionTouchesNoOtherComponent_data() {
    // Component names are compared exactly, so other capitals or a trailing blank make another
    // component. The third row keeps the name but puts it in another inspection.
    QTest::addColumn<QString>("other");
    QTest::addColumn<bool>("otherInspection");
    QTest::newRow("capitals") << "FLUE" << false;
    QTest::newRow("trailing blank") << "Flue " << false;
    QTest::newRow("same name elsewhere") << "Flue" << true;
}

void Deletions::componentDeletionTouchesNoOtherComponent() {
    QFETCH(QString, other);
    QFETCH(bool, otherInspection);
    Fixture f;
    const Record r = addInspection(f, "Ann");
    const Record elsewhere = otherInspection ? addInspection(f, "Bob") : r;
    addFinding(f, r, "Flue", "Other", "N/A", "1a.jpg");
    addFinding(f, elsewhere, other, "Other", "N/A", "2b.jpg");
    addPhoto(f, r, "1a.jpg", QSize(40, 40));
    addPhoto(f, elsewhere, "2b.jpg", QSize(40, 40));
    openComponent(f, r, "Flue");
    FLUMORA_TAP(f, "btnConfirmed");
    QVERIFY(finding(f, r, "Flue", "Other").isEmpty());
    QCOMPARE(finding(f, elsewhere, other, "Other").value("image").toString(), QStringLiteral("2b.jpg"));
    QVERIFY(photoFiles(f, elsewhere).contains("2b.jpg"));
}

void Deletions::componentNeverSavedDeletesNothing() {
    Fixture f;
    const Record r = addInspection(f);
    addFinding(f, r, "Flue", "Other");
    // No finding carries this name, so there is nothing to delete. That counts as success: the
    // screen closes as usual and the Flue finding stays.
    openComponent(f, r, "Typed only");
    FLUMORA_TAP(f, "btnConfirmed");
    QCOMPARE(f.currentClass(), QStringLiteral("InspectionDetail"));
    QCOMPARE(InspectionStore(f.storage()).findings(r.value("ID").toLongLong()).size(), 1);
}

void Deletions::failingComponentStatementEndsTheDeletion() {
    Fixture f;
    const Record r = addInspection(f);
    addFinding(f, r, "Flue", "Other", "N/A", "1a.jpg");
    addPhoto(f, r, "1a.jpg", QSize(40, 40));
    openComponent(f, r, "Flue");
    {
        Database db(f.privatePath("inspectionsDB.db"));
        // With the table renamed, statements on insParts fail from here on. The status text stops
        // at the pictures step and 1a.jpg is still there, so the failure comes before the first
        // file is removed.
        QVERIFY(db.exec("ALTER TABLE insParts RENAME TO parked"));
    }
    FLUMORA_TAP(f, "btnConfirmed");
    QCOMPARE(f.currentClass(), QStringLiteral("DeletePart"));
    QCOMPARE(f.find<QLabel>("lblStatus")->text(), QStringLiteral("Deleting...Pictures"));
    // Cancel stays disabled after the failure. Back is still a way out and leads to the detail
    // screen, not to the checklist.
    QVERIFY(!f.find<QPushButton>("btnCancel")->isEnabled());
    QCOMPARE(photoFiles(f, r), QStringList{"1a.jpg"});
    f.pressBack();
    QCOMPARE(f.currentClass(), QStringLiteral("InspectionDetail"));
}

void Deletions::deletionScreensStartWithoutStatus_data() {
    QTest::addColumn<bool>("inspection");
    QTest::newRow("component") << false;
    QTest::newRow("inspection") << true;
}

void Deletions::deletionScreensStartWithoutStatus() {
    QFETCH(bool, inspection);
    Fixture f;
    const Record r = addInspection(f);
    f.start();
    if (inspection)
        f.navigator().push<DeleteInspection>(r);
    else
        f.navigator().push<DeletePart>({{"userData", r}, {"PartName", "Flue"}});
    Fixture::settle();
    QVERIFY(!f.find<QWidget>("ind")->isVisible());
    QVERIFY(!f.find<QWidget>("lblStatus")->isVisible());
    QVERIFY(f.find<QWidget>("button1")->isVisible());
    // A screen may have no visitus at all; the first half of the condition keeps the second from
    // using a null pointer.
    QVERIFY(!f.find<QWidget>("visitus") || !f.find<QWidget>("visitus")->isVisible());
    // Opening another screen and coming back shows this one again, which must not bring the status
    // label into view.
    QVERIFY(f.chooseMenuItem("btnAbout"));
    f.pressBack();
    QVERIFY(!f.find<QWidget>("lblStatus")->isVisible());
}

void Deletions::inspectionDeletionRemovesTheWholeFolder() {
    Fixture f;
    const Record r = addInspection(f, "Ann");
    const Record other = addInspection(f, "Bob");
    addFinding(f, r, "Flue", "Other", "N/A", "1a.jpg");
    addFinding(f, r, "Flue", "Damper", "N/A", "2gone.jpg");
    addFinding(f, r, "Hearth", "Other");
    addFinding(f, other, "Flue", "Other", "N/A", "3c.jpg");
    addPhoto(f, r, "1a.jpg", QSize(40, 40));
    addPhoto(f, r, "stray.jpg", QSize(40, 40));
    addPhoto(f, other, "3c.jpg", QSize(40, 40));
    f.start();
    f.navigator().push<InspectionMain>();
    Fixture::settle();
    // Both cards have a btnDel, so the button is looked up inside the first card and clicked
    // directly. The lblName check below confirms that this card is Ann's.
    auto* del = f.current()->findChildren<InspectionPreview*>().at(0)->findChild<QPushButton*>("btnDel");
    QTest::mouseClick(del, Qt::LeftButton);
    Fixture::settle();
    QCOMPARE(f.currentClass(), QStringLiteral("DeleteInspection"));
    QCOMPARE(f.find<QLabel>("lblName")->text(), QStringLiteral("Ann"));
    QVERIFY(f.current()->returnObject().isEmpty());
    FLUMORA_TAP(f, "btnConfirmed");
    QCOMPARE(f.currentClass(), QStringLiteral("InspectionMain"));
    // The whole folder goes, including stray.jpg, which no finding names. Deleting a component, by
    // contrast, leaves such a file alone.
    QVERIFY(!QFileInfo::exists(folder(f, r)));
    QCOMPARE(photoFiles(f, other), QStringList{"3c.jpg"});
    InspectionStore store(f.storage());
    QVERIFY(store.findings(r.value("ID").toLongLong()).isEmpty());
    QCOMPARE(store.findings(other.value("ID").toLongLong()).size(), 1);
    QCOMPARE(store.inspections(), QList<Record>{other});
    QCOMPARE(f.current()->findChildren<InspectionPreview*>().size(), 1);
}

void Deletions::inspectionWithoutFindingsLeavesItsFolder() {
    Fixture f;
    const Record r = addInspection(f);
    // No finding is stored for this inspection. In that case the folder and its file stay,
    // although the record itself is deleted.
    addPhoto(f, r, "left.jpg", QSize(40, 40));
    f.start();
    f.navigator().push<DeleteInspection>(r);
    Fixture::settle();
    FLUMORA_TAP(f, "btnConfirmed");
    QCOMPARE(photoFiles(f, r), QStringList{"left.jpg"});
    QVERIFY(InspectionStore(f.storage()).inspections().isEmpty());
}

void Deletions::cancelledInspectionDeletionKeepsEverything() {
    Fixture f;
    const Record r = addInspection(f);
    addFinding(f, r, "Flue", "Other", "N/A", "1a.jpg");
    addPhoto(f, r, "1a.jpg", QSize(40, 40));
    f.start();
    f.navigator().push<InspectionMain>();
    Fixture::settle();
    FLUMORA_TAP(f, "btnDel");
    FLUMORA_TAP(f, "btnCancel");
    QCOMPARE(f.currentClass(), QStringLiteral("InspectionMain"));
    QCOMPARE(photoFiles(f, r), QStringList{"1a.jpg"});
    QCOMPARE(InspectionStore(f.storage()).findings(r.value("ID").toLongLong()).size(), 1);
    QCOMPARE(InspectionStore(f.storage()).inspections().size(), 1);
}

void Deletions::failingRecordDeletionEndsAfterTheFindings() {
    Fixture f;
    const Record r = addInspection(f);
    addFinding(f, r, "Flue", "Other", "N/A", "1a.jpg");
    addPhoto(f, r, "1a.jpg", QSize(40, 40));
    f.start();
    f.navigator().push<DeleteInspection>(r);
    Fixture::settle();
    {
        Database db(f.privatePath("inspectionsDB.db"));
        // The trigger makes DELETE on people fail while SELECT still works, so the record can be
        // counted afterwards. Dropping the table would break that count too.
        QVERIFY(db.exec("CREATE TRIGGER keepPeople BEFORE DELETE ON people BEGIN SELECT RAISE(ABORT, 'kept'); END"));
    }
    FLUMORA_TAP(f, "btnConfirmed");
    QCOMPARE(f.currentClass(), QStringLiteral("DeleteInspection"));
    QCOMPARE(f.find<QLabel>("lblStatus")->text(), QStringLiteral("Finish Deleting...Inspection"));
    QVERIFY(!f.find<QPushButton>("btnCancel")->isEnabled());
    // Earlier steps are not undone: the folder and the findings are already gone when the record
    // deletion fails, and only the inspection row remains.
    QVERIFY(!QFileInfo::exists(folder(f, r)));
    QVERIFY(InspectionStore(f.storage()).findings(r.value("ID").toLongLong()).isEmpty());
    QCOMPARE(InspectionStore(f.storage()).inspections().size(), 1);
    f.pressBack();
    QCOMPARE(f.currentClass(), QStringLiteral("FlumoraMainView"));
}

QTEST_MAIN(Deletions)
#include "tst_deletions.moc"
