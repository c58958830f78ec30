/*
 * Opens the finding editor from a MasonryChimney checklist, changes the result, note or photo,
 * leaves by Save, Cancel or Back, and compares the finding row with the files in the inspection's
 * photo folder. Every test starts with a fresh app, one stored inspection and a temporary folder
 * for source pictures. A newly chosen photo stays pending until the finding is saved, whereas
 * turning or removing a stored photo changes the folder at once, so Cancel does not bring it back.
 */
#include "InspectionSeed.h"
#include "platform/Database.h"
#include "platform/controls/DropDownList.h"
#include "platform/controls/ItemList.h"
#include "platform/controls/TextInput.h"
#include "platform/view/ViewChrome.h"
#include "ui/inspections/checklists/MasonryChimney.h"

#include <QImageReader>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace InspectionSeed;

// The finding editor as a checklist screen opens it, with its photos.
class FindingEditor : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void newFindingSavedUntouched();
    void reopeningUpdatesTheOneRow();
    void storedResultShowsItsEntryOrNa_data();
    void storedResultShowsItsEntryOrNa();
    void backKeySavesAndCancelNeverWrites();
    void returnObjectIsTheSameAfterCancelAndSave();
    void keyIsExact_data();
    void keyIsExact();
    void pickedPhotoIsStoredAsAQuarterSizeJpegUnderItsPrefix();
    void photoTakenThenCancelledWritesNothing();
    void turnedStoredPhotoStaysTurnedAfterCancel();
    void turnedNewPhotoIsStoredTurned();
    void replacingAStoredPhotoLeavesOnlyTheNewFile();
    void removingAStoredPhotoDeletesItAtOnce_data();
    void removingAStoredPhotoDeletesItAtOnce();
    void removeThenNewLeavesOnlyTheNewFile();
    void removingOnANewFindingClearsThePhoto();
    void twoPhotosInOneVisitSaveOnlyTheLast();
    void withoutCameraTheGalleryStillWorks();
    void failedWriteKeepsThePhotoFilesAsTheyWere();
    void photoOfAnotherFindingWithTheSameNameSurvives();
    void fitsTheNarrowestPhone_data();
    void fitsTheNarrowestPhone();

private:
    // Opens the checklist of component `name` and taps the item at `row`.
    void openItem(const QString& name = QStringLiteral("Flue"), int row = 0);
    // The defaults name the item that openItem() taps by default, row 0 of the Flue checklist. A
    // test that opens another item or component has to pass matching arguments here to read the
    // right row.
    Record stored(const QString& detail = QStringLiteral("Chimney Needs Cleaning?"),
                  const QString& name = QStringLiteral("Flue"));
    QString picked(const QString& fileName, QSize size);

    std::unique_ptr<Fixture> m_f;
    std::unique_ptr<QTemporaryDir> m_pictures;
    Record m_record;
};

// Qt Test calls this before every test and again for each data row, so no run sees records or
// files from another. Tests can still seed findings after start(), because the checklist and the
// editor open later.
void FindingEditor::init() {
    m_f = std::make_unique<Fixture>();
    m_pictures = std::make_unique<QTemporaryDir>();
    m_record = addInspection(*m_f);
    m_f->start();
}

// The fixture goes first because its media picker may hold a path inside m_pictures. Left to the
// destructor, the order would be reversed, as members are destroyed from last to first.
void FindingEditor::cleanup() {
    m_f.reset();
    m_pictures.reset();
}

void FindingEditor::openItem(const QString& name, int row) {
    Fixture& f = *m_f;
    // After Save or Cancel the checklist is on top again, so a second call just taps the item
    // there. In that case name is ignored and the component from the first call stays open.
    if (f.currentClass() != QStringLiteral("MasonryChimney")) {
        f.navigator().push<MasonryChimney>({{"userData", m_record}, {"PartName", name}});
        Fixture::settle();
    }
    QVERIFY(f.tapRow("lstParts", row));
    QCOMPARE(f.currentClass(), QStringLiteral("itemDetail"));
    QVERIFY(!f.current()->chrome()->isActionBarVisible());
}

// Gives an empty Record when no such finding exists, which the tests use to show that nothing was
// written.
Record FindingEditor::stored(const QString& detail, const QString& name) {
    return finding(*m_f, m_record, name, detail);
}

// Writes a real picture and makes it the one that the media picker delivers, for the gallery and
// the camera alike. A later call replaces it for the next tap. The path is returned so that a test
// can check that the source was left alone.
QString FindingEditor::picked(const QString& fileName, QSize size) {
    const QString path = writePicture(m_pictures->filePath(fileName), size);
    m_f->mediaPicker.file = path;
    return path;
}

void FindingEditor::newFindingSavedUntouched() {
    Fixture& f = *m_f;
    openItem();
    // Entry 3 is "N/A", the result that a finding without a stored row starts with.
    QCOMPARE(f.find<DropDownList>("cmboResults")->selectedIndex(), 3);
    FLUMORA_TAP(f, "btnSave");
    QCOMPARE(f.currentClass(), QStringLiteral("MasonryChimney"));
    const Record row = stored();
    QCOMPARE(row.value("Result").toString(), QStringLiteral("N/A"));
    // An untouched note is stored as empty text, whereas a finding without a photo has NULL in
    // image.
    QVERIFY(!row.value("UserNote").isNull());
    QCOMPARE(row.value("UserNote").toString(), QString());
    QVERIFY(row.value("image").isNull());
    QCOMPARE(row.value("PartType").toString(), QStringLiteral("Masonry Chimney/Flue"));
    QVERIFY(f.find<TextInput>("tiCname")->isReadOnly());
}

void FindingEditor::reopeningUpdatesTheOneRow() {
    Fixture& f = *m_f;
    openItem();
    QVERIFY(f.pickRow("cmboResults", 1));
    QVERIFY(f.type("taNotes", "Heavy soot"));
    FLUMORA_TAP(f, "btnSave");
    QCOMPARE(f.find<ItemList>("lstParts")->rows().at(0).value("img").toString(), QStringLiteral("assets/question.png"));
    openItem();
    QCOMPARE(f.find<DropDownList>("cmboResults")->selectedIndex(), 1);
    QCOMPARE(f.find<QPlainTextEdit>("taNotes")->toPlainText(), QStringLiteral("Heavy soot"));
    QVERIFY(f.pickRow("cmboResults", 2));
    FLUMORA_TAP(f, "btnSave");
    // Two saves leave one row: the second one updates the existing finding. The note was not typed
    // again, so it also has to survive the reload and the second save.
    QCOMPARE(InspectionStore(f.storage()).findings(m_record.value("ID").toLongLong()).size(), 1);
    QCOMPARE(stored().value("Result").toString(), QStringLiteral("Problem Apparent / Not Satisfactory"));
    QCOMPARE(stored().value("UserNote").toString(), QStringLiteral("Heavy soot"));
}

void FindingEditor::storedResultShowsItsEntryOrNa_data() {
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("saved");
    QTest::newRow("fine") << "Inspected: No Apparent Problem" << 0 << "Inspected: No Apparent Problem";
    // Text that matches no entry falls back to entry 3, so saving replaces "Looks fine" with "N/A"
    // even though the user picked nothing.
    QTest::newRow("unknown text") << "Looks fine" << 3 << "N/A";
}

void FindingEditor::storedResultShowsItsEntryOrNa() {
    QFETCH(QString, result);
    QFETCH(int, index);
    QFETCH(QString, saved);
    Fixture& f = *m_f;
    {
        Database db(f.privatePath("inspectionsDB.db"));
        QVERIFY(db.exec("INSERT INTO insParts (InspectionID, PartDetail, Result, UserNote, image, PartName, PartType) "
                        "VALUES (:id, 'Chimney Needs Cleaning?', :r, NULL, NULL, 'Flue', 'Masonry Chimney/Flue')",
                        {{"id", m_record.value("ID")}, {"r", result}}));
    }
    openItem();
    QCOMPARE(f.find<DropDownList>("cmboResults")->selectedIndex(), index);
    QCOMPARE(f.find<QPlainTextEdit>("taNotes")->toPlainText(), QString());
    FLUMORA_TAP(f, "btnSave");
    QCOMPARE(stored().value("Result").toString(), saved);
    QVERIFY(!stored().value("UserNote").isNull());
}

void FindingEditor::backKeySavesAndCancelNeverWrites() {
    Fixture& f = *m_f;
    openItem();
    QVERIFY(f.type("taNotes", "cancelled"));
    // Cancel and Back differ here: Cancel leaves no row at all, while Back below writes the note
    // as Save would.
    FLUMORA_TAP(f, "btnCancel");
    QCOMPARE(f.currentClass(), QStringLiteral("MasonryChimney"));
    QVERIFY(stored().isEmpty());
    openItem();
    QVERIFY(f.type("taNotes", "kept"));
    f.pressBack();
    QCOMPARE(f.currentClass(), QStringLiteral("MasonryChimney"));
    QCOMPARE(stored().value("UserNote").toString(), QStringLiteral("kept"));
    QCOMPARE(f.depth(), 2);
}

void FindingEditor::returnObjectIsTheSameAfterCancelAndSave() {
    Fixture& f = *m_f;
    openItem();
    const Record back = f.current()->returnObject();
    QCOMPARE(back.value("PartName").toString(), QStringLiteral("Flue"));
    QCOMPARE(back.value("PartType").toString(), QStringLiteral("Masonry Chimney/Flue"));
    QCOMPARE(back.value("ID"), m_record.value("ID"));
    QCOMPARE(back.value("Name"), m_record.value("Name"));
    QVERIFY(!back.contains("Montha"));
    FLUMORA_TAP(f, "btnSave");
    // This time a row exists, and the hand-back record must still equal the one from the new
    // finding.
    openItem();
    QCOMPARE(f.current()->returnObject(), back);
}

void FindingEditor::keyIsExact_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("capitals") << "FLUE";
    QTest::newRow("trailing blank") << "Flue ";
}

void FindingEditor::keyIsExact() {
    QFETCH(QString, name);
    Fixture& f = *m_f;
    // With a row stored under "Flue", opening "FLUE" or "Flue " must give a blank form. Saving it
    // must add a second row and leave the note of the first alone.
    addFinding(f, m_record, "Flue", "Chimney Needs Cleaning?", "Unable To Determine", {}, "stored");
    openItem(name);
    QCOMPARE(f.find<DropDownList>("cmboResults")->selectedIndex(), 3);
    QCOMPARE(f.find<QPlainTextEdit>("taNotes")->toPlainText(), QString());
    FLUMORA_TAP(f, "btnSave");
    QCOMPARE(stored().value("UserNote").toString(), QStringLiteral("stored"));
    QCOMPARE(stored("Chimney Needs Cleaning?", name).value("Result").toString(), QStringLiteral("N/A"));
}

void FindingEditor::pickedPhotoIsStoredAsAQuarterSizeJpegUnderItsPrefix() {
    Fixture& f = *m_f;
    // The queued number becomes the prefix of the file name: 417 and photo.png give 417photo.png.
    f.random.queued = {417};
    const QString source = picked("photo.png", QSize(800, 600));
    openItem();
    QVERIFY(!f.find<QPushButton>("btnDelete")->isEnabled());
    FLUMORA_TAP(f, "btnGalery");
    QVERIFY(f.find<QPushButton>("btnDelete")->isEnabled());
    QVERIFY(f.find<QPushButton>("btnRotate")->isEnabled());
    QVERIFY(!f.find<QLabel>("imageProblem")->pixmap().isNull());
    FLUMORA_TAP(f, "btnSave");
    Fixture::settle();
    QCOMPARE(stored().value("image").toString(), QStringLiteral("417photo.png"));
    QCOMPARE(photoFiles(f, m_record), QStringList{"417photo.png"});
    QImageReader reader(folder(f, m_record) + "/417photo.png");
    // The contents are JPEG although the name keeps .png, so the suffix does not tell the format.
    // Each side is divided by 4: 800 x 600 becomes 200 x 150.
    QCOMPARE(reader.format(), QByteArray("jpeg"));
    QCOMPARE(reader.size(), QSize(200, 150));
    QCOMPARE(QImageReader(source).size(), QSize(800, 600));
}

void FindingEditor::photoTakenThenCancelledWritesNothing() {
    Fixture& f = *m_f;
    picked("cam.jpg", QSize(400, 300));
    openItem();
    FLUMORA_TAP(f, "btnImage");
    FLUMORA_TAP(f, "btnCancel");
    Fixture::settle();
    QVERIFY(stored().isEmpty());
    // The inspection has no photo folder until a photo is stored, so its absence shows that the
    // cancelled picture never got there.
    QVERIFY(!QFileInfo::exists(folder(f, m_record)));
}

void FindingEditor::turnedStoredPhotoStaysTurnedAfterCancel() {
    Fixture& f = *m_f;
    addFinding(f, m_record, "Flue", "Chimney Needs Cleaning?", "N/A", "5p.jpg");
    addPhoto(f, m_record, "5p.jpg", QSize(200, 150));
    openItem();
    QVERIFY(f.find<QPushButton>("btnRotate")->isEnabled());
    FLUMORA_TAP(f, "btnRotate");
    Fixture::settle();
    QVERIFY(!f.elementNames().contains("busy"));
    // Turning a stored photo rewrites its file at once and does not divide the size by 4 again:
    // 200 x 150 becomes 150 x 200. No imageCopy.jpg may be left behind, and the Cancel below does
    // not undo the turn.
    QCOMPARE(QImageReader(folder(f, m_record) + "/5p.jpg").size(), QSize(150, 200));
    QVERIFY(!QFileInfo::exists(f.privatePath("imageCopy.jpg")));
    FLUMORA_TAP(f, "btnCancel");
    QCOMPARE(QImageReader(folder(f, m_record) + "/5p.jpg").size(), QSize(150, 200));
    QCOMPARE(stored().value("image").toString(), QStringLiteral("5p.jpg"));
}

void FindingEditor::turnedNewPhotoIsStoredTurned() {
    Fixture& f = *m_f;
    f.random.queued = {3};
    const QString source = picked("wide.jpg", QSize(800, 600));
    openItem();
    FLUMORA_TAP(f, "btnGalery");
    FLUMORA_TAP(f, "btnRotate");
    FLUMORA_TAP(f, "btnSave");
    Fixture::settle();
    // The stored copy is both reduced and turned: 800 x 600 gives 200 x 150, and a quarter turn
    // makes that 150 x 200. The source keeps its size.
    QCOMPARE(QImageReader(folder(f, m_record) + "/3wide.jpg").size(), QSize(150, 200));
    QCOMPARE(QImageReader(source).size(), QSize(800, 600));
}

void FindingEditor::replacingAStoredPhotoLeavesOnlyTheNewFile() {
    Fixture& f = *m_f;
    addFinding(f, m_record, "Flue", "Chimney Needs Cleaning?", "N/A", "5old.jpg");
    addPhoto(f, m_record, "5old.jpg", QSize(200, 150));
    f.random.queued = {12};
    picked("new.jpg", QSize(400, 300));
    openItem();
    FLUMORA_TAP(f, "btnGalery");
    FLUMORA_TAP(f, "btnSave");
    Fixture::settle();
    // A successful save also removes the file that the row named before; otherwise 5old.jpg would
    // stay behind with no finding pointing to it.
    QCOMPARE(photoFiles(f, m_record), QStringList{"12new.jpg"});
    QCOMPARE(stored().value("image").toString(), QStringLiteral("12new.jpg"));
}

void FindingEditor::removingAStoredPhotoDeletesItAtOnce_data() {
    QTest::addColumn<bool>("save");
    QTest::newRow("then saved") << true;
    QTest::newRow("then cancelled") << false;
}

void FindingEditor::removingAStoredPhotoDeletesItAtOnce() {
    QFETCH(bool, save);
    Fixture& f = *m_f;
    addFinding(f, m_record, "Flue", "Chimney Needs Cleaning?", "N/A", "5old.jpg");
    addPhoto(f, m_record, "5old.jpg", QSize(200, 150));
    openItem();
    FLUMORA_TAP(f, "btnDelete");
    QVERIFY(photoFiles(f, m_record).isEmpty());
    QVERIFY(f.find<QLabel>("imageProblem")->pixmap().isNull());
    QVERIFY(!f.find<QPushButton>("btnDelete")->isEnabled());
    QVERIFY(!f.find<QPushButton>("btnRotate")->isEnabled());
    FLUMORA_TAP(f, save ? "btnSave" : "btnCancel");
    // The file went with the tap on btnDelete, so the choice affects only the row: Save sets image
    // to NULL, while Cancel writes nothing and the row still names 5old.jpg.
    if (save)
        QVERIFY(stored().value("image").isNull());
    else
        QCOMPARE(stored().value("image").toString(), QStringLiteral("5old.jpg"));
    // The folder stays; only its file went.
    QVERIFY(QFileInfo::exists(folder(f, m_record)));
}

void FindingEditor::removeThenNewLeavesOnlyTheNewFile() {
    Fixture& f = *m_f;
    addFinding(f, m_record, "Flue", "Chimney Needs Cleaning?", "N/A", "5old.jpg");
    addPhoto(f, m_record, "5old.jpg", QSize(200, 150));
    f.random.queued = {8};
    picked("next.jpg", QSize(400, 300));
    openItem();
    FLUMORA_TAP(f, "btnDelete");
    FLUMORA_TAP(f, "btnImage");
    FLUMORA_TAP(f, "btnSave");
    Fixture::settle();
    QCOMPARE(photoFiles(f, m_record), QStringList{"8next.jpg"});
    QCOMPARE(stored().value("image").toString(), QStringLiteral("8next.jpg"));
}

void FindingEditor::removingOnANewFindingClearsThePhoto() {
    Fixture& f = *m_f;
    const QString source = picked("p.jpg", QSize(400, 300));
    openItem();
    FLUMORA_TAP(f, "btnGalery");
    FLUMORA_TAP(f, "btnDelete");
    QVERIFY(!f.find<QPushButton>("btnDelete")->isEnabled());
    QVERIFY(!f.find<QPushButton>("btnRotate")->isEnabled());
    FLUMORA_TAP(f, "btnSave");
    Fixture::settle();
    QVERIFY(stored().value("image").isNull());
    // Removing a picture that was never saved only clears it from the form: the source file stays
    // and no photo folder is made.
    QVERIFY(QFileInfo::exists(source));
    QVERIFY(!QFileInfo::exists(folder(f, m_record)));
}

void FindingEditor::twoPhotosInOneVisitSaveOnlyTheLast() {
    Fixture& f = *m_f;
    f.random.queued = {5};
    picked("first.jpg", QSize(400, 300));
    openItem();
    FLUMORA_TAP(f, "btnGalery");
    picked("second.jpg", QSize(400, 300));
    FLUMORA_TAP(f, "btnImage");
    FLUMORA_TAP(f, "btnSave");
    Fixture::settle();
    // The queued 5 goes to the picture chosen last, even though the two came through different
    // buttons, and first.jpg leaves no file.
    QCOMPARE(photoFiles(f, m_record), QStringList{"5second.jpg"});
}

void FindingEditor::withoutCameraTheGalleryStillWorks() {
    Fixture& f = *m_f;
    f.mediaPicker.camera = false;
    f.random.queued = {1};
    picked("g.jpg", QSize(40, 40));
    openItem();
    QVERIFY(!f.find<QPushButton>("btnImage")->isEnabled());
    FLUMORA_TAP(f, "btnGalery");
    FLUMORA_TAP(f, "btnSave");
    Fixture::settle();
    QCOMPARE(photoFiles(f, m_record), QStringList{"1g.jpg"});
    QCOMPARE(QImageReader(folder(f, m_record) + "/1g.jpg").size(), QSize(10, 10));
}

void FindingEditor::failedWriteKeepsThePhotoFilesAsTheyWere() {
    Fixture& f = *m_f;
    addFinding(f, m_record, "Flue", "Chimney Needs Cleaning?", "N/A", "5old.jpg");
    addPhoto(f, m_record, "5old.jpg", QSize(200, 150));
    picked("new.jpg", QSize(400, 300));
    openItem();
    FLUMORA_TAP(f, "btnGalery");
    {
        Database db(f.privatePath("inspectionsDB.db"));
        // Without insParts the save fails while a new photo is pending. The old file must not be
        // removed and the new one must not be left in the folder, so a failed row write leaves the
        // photos unchanged.
        QVERIFY(db.exec("DROP TABLE insParts"));
    }
    FLUMORA_TAP(f, "btnSave");
    Fixture::settle();
    QCOMPARE(f.currentClass(), QStringLiteral("itemDetail"));
    QCOMPARE(photoFiles(f, m_record), QStringList{"5old.jpg"});
}

void FindingEditor::photoOfAnotherFindingWithTheSameNameSurvives() {
    Fixture& f = *m_f;
    addFinding(f, m_record, "Flue", "Glazed Creosote?", "N/A", "7p.jpg");
    addPhoto(f, m_record, "7p.jpg", QSize(200, 150));
    f.random.queued = {7};
    picked("p.jpg", QSize(400, 300));
    openItem();
    FLUMORA_TAP(f, "btnGalery");
    FLUMORA_TAP(f, "btnSave");
    Fixture::settle();
    // 7 and p.jpg would give 7p.jpg, which another finding already uses, so the new file becomes
    // 8p.jpg. The size check below shows that the old file was not overwritten, as the new picture
    // would be 100 x 75.
    QCOMPARE(photoFiles(f, m_record), (QStringList{"7p.jpg", "8p.jpg"}));
    QCOMPARE(stored().value("image").toString(), QStringLiteral("8p.jpg"));
    QCOMPARE(QImageReader(folder(f, m_record) + "/7p.jpg").size(), QSize(200, 150));
}

void FindingEditor::fitsTheNarrowestPhone_data() {
    QTest::addColumn<bool>("withPhoto");
    QTest::newRow("without a photo") << false;
    QTest::newRow("with a tall photo") << true;
}

// On a 360 x 640 phone every control of the editor lies inside the window, the photo and Save
// included: nothing needs scrolling, sideways or down.
void FindingEditor::fitsTheNarrowestPhone() {
    QFETCH(bool, withPhoto);
    Fixture& f = *m_f;
    f.app().window().resize(360, 640);
    Fixture::settle();
    if (withPhoto) {
        // A tall photo and a note of 200 letters without a blank to wrap at put the most strain on
        // the layout, in height and in width.
        addFinding(f, m_record, "Flue", "Chimney Needs Cleaning?", "Problem Apparent / Not Satisfactory", "5tall.jpg",
                   QString(200, QLatin1Char('n')));
        addPhoto(f, m_record, "5tall.jpg", QSize(600, 1600));
    }
    openItem();
    View* view = f.current();
    QCOMPARE(view->width(), 360);
    for (const char* id : {"lblPart", "cmboResults", "taNotes", "imageProblem", "btnImage", "btnGalery", "btnRotate",
                           "btnDelete", "btnCancel", "btnSave"}) {
        auto* control = f.find<QWidget>(id);
        QVERIFY2(control && control->isVisible(), id);
        // A widget's position is relative to its own parent, so it is mapped to the view before
        // the rectangles are compared. contains() also fails when just a part of the control
        // sticks out.
        const QRect placed(control->mapTo(view, QPoint(0, 0)), control->size());
        QVERIFY2(view->rect().contains(placed), id);
    }
    auto* photo = f.find<QLabel>("imageProblem");
    QCOMPARE(photo->width(), photo->height());
    // An enabled btnDelete also shows that the seeded photo was loaded, so the layout was not
    // checked with an empty preview by mistake.
    QCOMPARE(f.find<QPushButton>("btnDelete")->isEnabled(), withPhoto);
    if (withPhoto)
        QVERIFY(photo->pixmap().width() <= photo->width() && photo->pixmap().height() <= photo->height());
}

// The class with Q_OBJECT is defined in this .cpp file, so the generated .moc file has to be
// included after it, or its meta-object code would be missing at link time.
QTEST_MAIN(FindingEditor)
#include "tst_finding_editor.moc"
