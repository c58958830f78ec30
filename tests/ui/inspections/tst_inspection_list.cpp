#include "InspectionSeed.h"
#include "core/inspections/PhotoStore.h"
#include "platform/controls/Page.h"
#include "platform/view/ViewChrome.h"
#include "ui/inspections/InsNoAlert.h"
#include "ui/inspections/InspectionMain.h"
#include "ui/inspections/InspectionPreview.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

using namespace InspectionSeed;

class InspectionList : public QObject {
    Q_OBJECT
private slots:
    void emptyListShowsOnlyThePlaceholderAndCopiesTheTemplate();
    void listPingsInspectionsOnEveryCreation();
    void cardsFollowTheRecordsInAscendingId();
    void cityLineLeavesOutTheSeparatorsOfEmptyParts_data();
    void cityLineLeavesOutTheSeparatorsOfEmptyParts();
    void cardWithoutFindingsHidesOnlyTheUploadButton();
    void componentLabelsGroupByExactName();
    void thumbnailsOfEveryPhotographedFindingInFindingOrder();
    void thumbnailsWiderThanTheCardScrollSideways();
    void cardButtonsOpenTheirScreensWithTheRecord_data();
    void cardButtonsOpenTheirScreensWithTheRecord();
    void backButtonLeavesTheList();
    void longListBuildsTheCardsOnScreenAndTheRestAsTheyScrollIn();
    void thumbnailsComeFromCopiesOutsideThePhotoStore();

private:
    static void openList(Fixture& f);
    static QList<InspectionPreview*> cards(Fixture& f);
};

void InspectionList::openList(Fixture& f) {
    f.start();
    QVERIFY(f.tap("btnForms"));
    QVERIFY(f.tap("btnInspections"));
    QCOMPARE(f.currentClass(), QStringLiteral("InspectionMain"));
}

QList<InspectionPreview*> InspectionList::cards(Fixture& f) {
    return f.current()->findChildren<InspectionPreview*>();
}

void InspectionList::emptyListShowsOnlyThePlaceholderAndCopiesTheTemplate() {
    Fixture f;
    QVERIFY(!QFile::exists(f.privatePath("inspectionsDB.db")));
    openList(f);
    QVERIFY(QFile::exists(f.privatePath("inspectionsDB.db")));
    QCOMPARE(f.current()->findChildren<InsNoAlert*>().size(), 1);
    QVERIFY(cards(f).isEmpty());
    QVERIFY(!f.current()->chrome()->isActionBarVisible());
}

void InspectionList::listPingsInspectionsOnEveryCreation() {
    Fixture f;
    openList(f);
    FLUMORA_TAP(f, "btnAdd");
    f.pressBack();
    QCOMPARE(f.currentClass(), QStringLiteral("InspectionMain"));
    QVERIFY(f.server().waitForRequests(3));
    int pings = 0;
    for (const auto& request : f.server().requestsTo("/mobileTrack.php"))
        pings += request.queryValue("page") == QStringLiteral("Inspections") ? 1 : 0;
    QCOMPARE(pings, 2);
}

void InspectionList::cardsFollowTheRecordsInAscendingId() {
    Fixture f;
    addInspection(f, "Ann Lee");
    addInspection(f, "");
    addInspection(f, "Cy Dunn");
    openList(f);
    const QList<InspectionPreview*> shown = cards(f);
    QCOMPARE(shown.size(), 3);
    QVERIFY(f.current()->findChildren<InsNoAlert*>().isEmpty());
    QCOMPARE(shown[0]->findChild<QLabel*>("insName")->text(), QStringLiteral("Ann Lee"));
    QCOMPARE(shown[1]->findChild<QLabel*>("insName")->text(), QString());
    QCOMPARE(shown[2]->findChild<QLabel*>("insName")->text(), QStringLiteral("Cy Dunn"));
    QCOMPARE(shown[0]->findChild<QLabel*>("address")->text(), QStringLiteral("12 Elm St"));
    QCOMPARE(shown[0]->findChild<QLabel*>("csz")->text(), QStringLiteral("Salem, MA 01970"));
    QCOMPARE(shown[0]->findChild<QLabel*>("date")->text(), QStringLiteral("Date: 3/5/2027"));
    QCOMPARE(shown[0]->findChild<QLabel*>("insLevel")->text(), QStringLiteral("Level 2"));
    // One below the other, each with 20 pixels of space below it.
    for (int i = 1; i < shown.size(); ++i)
        QCOMPARE(shown[i]->y(), shown[i - 1]->geometry().bottom() + 1 + 20);
}

void InspectionList::cityLineLeavesOutTheSeparatorsOfEmptyParts_data() {
    QTest::addColumn<QString>("city");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("zip");
    QTest::addColumn<QString>("shown");
    QTest::newRow("all") << "Salem"
                         << "MA"
                         << "01970"
                         << "Salem, MA 01970";
    QTest::newRow("none") << ""
                          << ""
                          << ""
                          << "";
    QTest::newRow("no city") << ""
                             << "MA"
                             << "01970"
                             << "MA 01970";
    QTest::newRow("city only") << "Salem"
                               << ""
                               << ""
                               << "Salem";
    QTest::newRow("no state") << "Salem"
                              << ""
                              << "01970"
                              << "Salem, 01970";
    QTest::newRow("no zip") << "Salem"
                            << "MA"
                            << ""
                            << "Salem, MA";
}

void InspectionList::cityLineLeavesOutTheSeparatorsOfEmptyParts() {
    QFETCH(QString, city);
    QFETCH(QString, state);
    QFETCH(QString, zip);
    QFETCH(QString, shown);
    Fixture f;
    Record record = InspectionSeed::record("Ann Lee");
    record.insert("City", city);
    record.insert("State", state);
    record.insert("Zip", zip);
    QVERIFY(InspectionStore::ensurePrivateCopy(f.storage()));
    QVERIFY(InspectionStore(f.storage()).insertInspection(record).isValid());
    openList(f);
    QCOMPARE(cards(f).at(0)->findChild<QLabel*>("csz")->text(), shown);
}

void InspectionList::cardWithoutFindingsHidesOnlyTheUploadButton() {
    Fixture f;
    const Record bare = addInspection(f, "Ann Lee");
    const Record inspected = addInspection(f, "Bob Roy");
    addFinding(f, inspected, "Flue", "Other");
    openList(f);
    const QList<InspectionPreview*> shown = cards(f);
    QCOMPARE(shown.size(), 2);
    for (const char* id : {"btnView", "btnSend", "btnEdit", "btnDel"}) {
        QVERIFY(shown[0]->findChild<QPushButton*>(id)->isVisible());
        QVERIFY(shown[1]->findChild<QPushButton*>(id)->isVisible());
    }
    QVERIFY(!shown[0]->findChild<QPushButton*>("btnSync")->isVisible());
    QVERIFY(shown[1]->findChild<QPushButton*>("btnSync")->isVisible());
    QVERIFY(shown[0]->findChildren<QLabel*>("partLabel").isEmpty());
    QVERIFY(shown[1]->findChildren<QLabel*>("thumbnail").isEmpty());
    Q_UNUSED(bare);
}

void InspectionList::componentLabelsGroupByExactName() {
    Fixture f;
    const Record r = addInspection(f);
    addFinding(f, r, "flue", "Other");
    addFinding(f, r, "Flue", "Other");
    addFinding(f, r, "Flue", "Obstructions");
    openList(f);
    QStringList labels;
    for (QLabel* label : cards(f).at(0)->findChildren<QLabel*>("partLabel")) {
        labels << label->text();
        QCOMPARE(label->font().pixelSize(), 12);
    }
    QCOMPARE(labels, (QStringList{"Flue", "flue"}));
}

void InspectionList::thumbnailsOfEveryPhotographedFindingInFindingOrder() {
    Fixture f;
    const Record r = addInspection(f);
    // Three shapes tell the thumbnails apart; the second component's photo stands between.
    addFinding(f, r, "Zeta", "Other", "N/A", "1wide.jpg");
    addFinding(f, r, "Alpha", "Other", "N/A", "2tall.jpg");
    addFinding(f, r, "Zeta", "Damper", "N/A", {});
    addFinding(f, r, "Zeta", "Obstructions", "N/A", "3gone.jpg");
    addFinding(f, r, "Zeta", "Tile Alignment", "N/A", "4square.jpg");
    addPhoto(f, r, "1wide.jpg", QSize(400, 100));
    addPhoto(f, r, "2tall.jpg", QSize(100, 400));
    addPhoto(f, r, "4square.jpg", QSize(300, 300));
    openList(f);
    const QList<QLabel*> thumbnails = cards(f).at(0)->findChildren<QLabel*>("thumbnail");
    QCOMPARE(thumbnails.size(), 4);
    QList<QSize> sizes;
    for (QLabel* thumbnail : thumbnails) {
        QCOMPARE(thumbnail->size(), QSize(100, 100));
        sizes << thumbnail->pixmap().size();
    }
    QCOMPARE(sizes, (QList<QSize>{QSize(100, 25), QSize(25, 100), QSize(0, 0), QSize(100, 100)}));
}

void InspectionList::thumbnailsWiderThanTheCardScrollSideways() {
    Fixture f;
    f.app().window().resize(360, 640);
    const Record many = addInspection(f);
    for (const char* name : {"1.jpg", "2.jpg", "3.jpg", "4.jpg"}) {
        addFinding(f, many, "Flue", name, "N/A", name);
        addPhoto(f, many, name, QSize(300, 300));
    }
    const Record one = addInspection(f);
    addFinding(f, one, "Flue", "Other", "N/A", "1.jpg");
    addPhoto(f, one, "1.jpg", QSize(300, 300));
    openList(f);
    auto sideways = [](InspectionPreview* card) {
        auto* row = card->findChild<QWidget*>("picsScroller");
        auto* area = qobject_cast<QScrollArea*>(row);
        area = area ? area : row->findChild<QScrollArea*>();
        return area ? area->horizontalScrollBar() : nullptr;
    };
    QScrollBar* bar = sideways(cards(f).at(0));
    QVERIFY(bar && bar->maximum() > 0);
    QLabel* last = cards(f).at(0)->findChildren<QLabel*>("thumbnail").last();
    QVERIFY(last->visibleRegion().boundingRect().width() < 100);
    bar->setValue(bar->maximum());
    QCOMPARE(last->visibleRegion().boundingRect().size(), QSize(100, 100));

    // One thumbnail fits the card: it shows whole and nothing scrolls.
    QScrollBar* none = sideways(cards(f).at(1));
    QVERIFY(!none || none->maximum() == 0);
    auto* row = cards(f).at(1)->findChild<QWidget*>("picsScroller");
    auto* thumbnail = row->findChild<QLabel*>("thumbnail");
    QVERIFY(row->rect().contains(QRect(thumbnail->mapTo(row, QPoint(0, 0)), thumbnail->size())));
}

void InspectionList::cardButtonsOpenTheirScreensWithTheRecord_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("screen");
    QTest::newRow("view") << "btnView"
                          << "testView";
    QTest::newRow("send") << "btnSend"
                          << "EmailInspection";
    QTest::newRow("edit") << "btnEdit"
                          << "InspectionDetail";
    QTest::newRow("sync") << "btnSync"
                          << "SendInspection";
    QTest::newRow("delete") << "btnDel"
                            << "DeleteInspection";
}

void InspectionList::cardButtonsOpenTheirScreensWithTheRecord() {
    QFETCH(QString, button);
    QFETCH(QString, screen);
    Fixture f;
    addInspection(f, "Ann Lee");
    const Record second = addInspection(f, "Bob Roy");
    addFinding(f, second, "Flue", "Other");
    openList(f);
    auto* target = cards(f).at(1)->findChild<QPushButton*>(button);
    QTest::mouseClick(target, Qt::LeftButton);
    Fixture::settle();
    QCOMPARE(f.currentClass(), screen);
    QCOMPARE(f.current()->data(), second);
    QCOMPARE(f.depth(), 4);
}

void InspectionList::backButtonLeavesTheList() {
    Fixture f;
    openList(f);
    FLUMORA_TAP(f, "btnBack");
    QCOMPARE(f.currentClass(), QStringLiteral("Forms"));
}

void InspectionList::longListBuildsTheCardsOnScreenAndTheRestAsTheyScrollIn() {
    Fixture f;
    for (int i = 1; i <= 60; ++i)
        addInspection(f, QStringLiteral("Customer %1").arg(i));
    openList(f);
    QList<InspectionPreview*> shown = cards(f);
    QVERIFY(!shown.isEmpty());
    QVERIFY(shown.size() < 30);
    QCOMPARE(shown.first()->findChild<QLabel*>("insName")->text(), QStringLiteral("Customer 1"));
    // The cards not made yet count as high as those made, so the page scrolls as far as the whole list.
    QVERIFY(f.find<QWidget>("iList")->height() >= 59 * shown.first()->height());

    // Scrolled to the end (the column grows as its cards are measured), the last cards are there
    // in order and the first ones are gone.
    QScrollBar* bar = f.current()->findChild<Page*>()->verticalScrollBar();
    for (int i = 0; i < 100 && bar->value() < bar->maximum(); ++i) {
        bar->setValue(bar->maximum());
        Fixture::settle();
    }
    shown = cards(f);
    QVERIFY(shown.size() < 30);
    QStringList names;
    for (InspectionPreview* card : shown)
        names << card->findChild<QLabel*>("insName")->text();
    QCOMPARE(names.last(), QStringLiteral("Customer 60"));
    QVERIFY(!names.contains(QStringLiteral("Customer 1")));
    QCOMPARE(shown.last()->Inspection().value("Name").toString(), QStringLiteral("Customer 60"));

    // A card made by scrolling works like any other.
    auto* edit = shown.last()->findChild<QPushButton*>("btnEdit");
    QTest::mouseClick(edit, Qt::LeftButton);
    Fixture::settle();
    QCOMPARE(f.currentClass(), QStringLiteral("InspectionDetail"));
    QCOMPARE(f.current()->data().value("Name").toString(), QStringLiteral("Customer 60"));
}

void InspectionList::thumbnailsComeFromCopiesOutsideThePhotoStore() {
    Fixture f;
    const Record r = addInspection(f);
    const qint64 id = r.value("ID").toLongLong();
    addFinding(f, r, "Flue", "Other", "N/A", "1wide.jpg");
    addPhoto(f, r, "1wide.jpg", QSize(400, 100));
    openList(f);
    auto thumbnailSize = [&f] { return cards(f).at(0)->findChildren<QLabel*>("thumbnail").at(0)->pixmap().size(); };
    QCOMPARE(thumbnailSize(), QSize(100, 25));
    const QString copy = f.privatePath(PhotoStore::thumbnailPath(id, "1wide.jpg"));
    QVERIFY(QFile::exists(copy));
    QCOMPARE(QDir(folder(f, r)).entryList(QDir::Files), QStringList{"1wide.jpg"});

    // A photo changed since its copy was made (turned, replaced) is shown as it is now.
    QTest::qWait(20);
    addPhoto(f, r, "1wide.jpg", QSize(100, 400));
    FLUMORA_TAP(f, "btnAdd");
    f.pressBack();
    QCOMPARE(thumbnailSize(), QSize(25, 100));

    // A missing or unreadable copy is made again from the photo.
    QVERIFY(QFile::remove(copy));
    FLUMORA_TAP(f, "btnAdd");
    f.pressBack();
    QCOMPARE(thumbnailSize(), QSize(25, 100));
    QVERIFY(QFile::exists(copy));
    {
        QFile torn(copy);
        QVERIFY(torn.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QVERIFY(
            torn.setFileTime(QFileInfo(folder(f, r) + "/1wide.jpg").lastModified(), QFileDevice::FileModificationTime));
    }
    FLUMORA_TAP(f, "btnAdd");
    f.pressBack();
    QCOMPARE(thumbnailSize(), QSize(25, 100));

    // Deleting the inspection takes its copies with it.
    FLUMORA_TAP(f, "btnDel");
    FLUMORA_TAP(f, "btnConfirmed");
    QVERIFY(!QFile::exists(f.privatePath(PhotoStore::thumbnailFolder(id))));
}

QTEST_MAIN(InspectionList)
#include "tst_inspection_list.moc"
