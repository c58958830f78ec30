#include "InspectionSeed.h"
#include "ui/inspections/InspectionDetail.h"
#include "ui/inspections/PartListContainer.h"

#include <QLabel>
#include <QPushButton>

using namespace InspectionSeed;

class InspectionDetailTest : public QObject {
    Q_OBJECT
private slots:
    void inspectionWithoutFindingsShowsOnePlaceholderCard();
    void headerShowsTheRecord();
    void resultPictureIsTheWorstResultWhateverTheOrder_data();
    void resultPictureIsTheWorstResultWhateverTheOrder();
    void namesThatDifferInCaseAreTwoCardsWithTheirOwnThumbnails();
    void editOpensTheChecklistOfTheStoredTypeExactly_data();
    void editOpensTheChecklistOfTheStoredTypeExactly();
    void returningFromAboutKeepsTheRecordAndReloadsTheCards();
    void buttonsOpenTheCustomerEditorAndThePicker_data();
    void buttonsOpenTheCustomerEditorAndThePicker();

private:
    static void open(Fixture& f, const Record& inspection);
    static QList<PartListContainer*> cards(Fixture& f);
};

void InspectionDetailTest::open(Fixture& f, const Record& inspection) {
    f.start();
    f.navigator().push<InspectionDetail>(inspection);
    Fixture::settle();
    QCOMPARE(f.title(), QStringLiteral("Edit Inspection"));
}

QList<PartListContainer*> InspectionDetailTest::cards(Fixture& f) {
    return f.current()->findChildren<PartListContainer*>();
}

void InspectionDetailTest::inspectionWithoutFindingsShowsOnePlaceholderCard() {
    Fixture f;
    const Record r = addInspection(f);
    open(f, r);
    const QList<PartListContainer*> shown = cards(f);
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0]->findChild<QLabel*>("partName")->text(), QStringLiteral("No Inspected Parts"));
    QVERIFY(!shown[0]->findChild<QPushButton*>("btnEdit")->isVisible());
    QVERIFY(shown[0]->findChildren<QLabel*>("thumbnail").isEmpty());
}

void InspectionDetailTest::headerShowsTheRecord() {
    Fixture f;
    open(f, addInspection(f, "Ann Lee"));
    QCOMPARE(f.find<QLabel>("lblName")->text(), QStringLiteral("Ann Lee"));
    QCOMPARE(f.find<QLabel>("lblAddress")->text(), QStringLiteral("12 Elm St"));
    QCOMPARE(f.find<QLabel>("lblCity")->text(), QStringLiteral("Salem, MA 01970"));
    QCOMPARE(f.find<QLabel>("lblLevel")->text(), QStringLiteral("Level 2"));
    QCOMPARE(f.find<QLabel>("lblMonth")->text(), QStringLiteral("Date: 3/5/2027"));
}

void InspectionDetailTest::resultPictureIsTheWorstResultWhateverTheOrder_data() {
    QTest::addColumn<QStringList>("results");
    QTest::addColumn<QString>("picture");
    const QString ok = "Inspected: No Apparent Problem";
    const QString unsure = "Unable To Determine";
    const QString problem = "Problem Apparent / Not Satisfactory";
    QTest::newRow("all fine") << QStringList{ok, "N/A", ok} << "Alerts/noProblem.png";
    QTest::newRow("all n/a") << QStringList{"N/A", "N/A"} << "Alerts/noProblem.png";
    QTest::newRow("unsure among fine") << QStringList{ok, unsure, ok} << "Alerts/unsure.png";
    QTest::newRow("problem first") << QStringList{problem, unsure} << "Alerts/problem.png";
    QTest::newRow("problem last") << QStringList{unsure, ok, problem} << "Alerts/problem.png";
    QTest::newRow("other case counts for nothing") << QStringList{"unable to determine"} << "Alerts/noProblem.png";
}

void InspectionDetailTest::resultPictureIsTheWorstResultWhateverTheOrder() {
    QFETCH(QStringList, results);
    QFETCH(QString, picture);
    Fixture f;
    const Record r = addInspection(f);
    int item = 0;
    for (const QString& result : results)
        addFinding(f, r, "Flue", QStringLiteral("Item %1").arg(++item), result);
    open(f, r);
    QCOMPARE(cards(f).size(), 1);
    QCOMPARE(cards(f).at(0)->resultPicture(), picture);
    QVERIFY(!cards(f).at(0)->findChild<QLabel*>("resultIndicator")->pixmap().isNull());
}

void InspectionDetailTest::namesThatDifferInCaseAreTwoCardsWithTheirOwnThumbnails() {
    Fixture f;
    const Record r = addInspection(f);
    addFinding(f, r, "flue", "Other", "Problem Apparent / Not Satisfactory", "1a.jpg");
    addFinding(f, r, "Flue", "Other", "N/A", "2b.jpg");
    addFinding(f, r, "Flue", "Damper", "N/A", "3c.jpg");
    addPhoto(f, r, "1a.jpg", QSize(100, 400));
    addPhoto(f, r, "2b.jpg", QSize(400, 100));
    addPhoto(f, r, "3c.jpg", QSize(300, 300));
    open(f, r);
    const QList<PartListContainer*> shown = cards(f);
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown[0]->findChild<QLabel*>("partName")->text(), QStringLiteral("Flue"));
    QCOMPARE(shown[1]->findChild<QLabel*>("partName")->text(), QStringLiteral("flue"));
    QCOMPARE(shown[0]->resultPicture(), QStringLiteral("Alerts/noProblem.png"));
    QCOMPARE(shown[1]->resultPicture(), QStringLiteral("Alerts/problem.png"));
    QList<QSize> sizes;
    for (QLabel* thumbnail : shown[0]->findChildren<QLabel*>("thumbnail"))
        sizes << thumbnail->pixmap().size();
    QCOMPARE(sizes, (QList<QSize>{QSize(100, 25), QSize(100, 100)}));
    QCOMPARE(shown[1]->findChildren<QLabel*>("thumbnail").size(), 1);
}

void InspectionDetailTest::editOpensTheChecklistOfTheStoredTypeExactly_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("screen");
    QTest::newRow("woodstove") << "Woodstove or Insert"
                               << "WoodStove";
    QTest::newRow("masonry chimney") << "Masonry Chimney/Flue"
                                     << "MasonryChimney";
    QTest::newRow("hafc") << "Heating Appliance(s) - Factory Chimney"
                          << "hafc";
    QTest::newRow("picker spelling opens nothing") << "WoodStove or Insert"
                                                   << "InspectionDetail";
    QTest::newRow("other case opens nothing") << "woodstove or insert"
                                              << "InspectionDetail";
}

void InspectionDetailTest::editOpensTheChecklistOfTheStoredTypeExactly() {
    QFETCH(QString, type);
    QFETCH(QString, screen);
    Fixture f;
    const Record r = addInspection(f);
    addFinding(f, r, "Stove", "Other", "N/A", {}, {}, type);
    open(f, r);
    FLUMORA_TAP(f, "btnEdit");
    QCOMPARE(f.currentClass(), screen);
    if (screen == QStringLiteral("InspectionDetail"))
        return;
    const Record data = f.current()->data();
    QCOMPARE(data.value("userData").toMap(), r);
    const Record selection = data.value("selection").toMap();
    QCOMPARE(selection.value("PartName").toString(), QStringLiteral("Stove"));
    QCOMPARE(selection.value("PartType").toString(), type);
}

void InspectionDetailTest::returningFromAboutKeepsTheRecordAndReloadsTheCards() {
    Fixture f;
    const Record r = addInspection(f, "Ann Lee");
    open(f, r);
    QVERIFY(f.chooseMenuItem("btnAbout"));
    QCOMPARE(f.currentClass(), QStringLiteral("about"));
    addFinding(f, r, "Chimney", "Other");
    f.pressBack();
    QCOMPARE(f.currentClass(), QStringLiteral("InspectionDetail"));
    QCOMPARE(f.current()->data(), r);
    QCOMPARE(f.find<QLabel>("lblName")->text(), QStringLiteral("Ann Lee"));
    QCOMPARE(cards(f).size(), 1);
    QCOMPARE(cards(f).at(0)->findChild<QLabel*>("partName")->text(), QStringLiteral("Chimney"));
}

void InspectionDetailTest::buttonsOpenTheCustomerEditorAndThePicker_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("screen");
    QTest::newRow("edit name") << "btnEditName"
                               << "addEditCustomer";
    QTest::newRow("add part") << "btnAddPart"
                              << "inspectionComponents";
}

void InspectionDetailTest::buttonsOpenTheCustomerEditorAndThePicker() {
    QFETCH(QString, button);
    QFETCH(QString, screen);
    Fixture f;
    const Record r = addInspection(f);
    open(f, r);
    FLUMORA_TAP(f, button);
    QCOMPARE(f.currentClass(), screen);
    QCOMPARE(f.current()->data(), r);
}

QTEST_MAIN(InspectionDetailTest)
#include "tst_inspection_detail.moc"
