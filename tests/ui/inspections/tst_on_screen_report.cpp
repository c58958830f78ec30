#include "InspectionSeed.h"
#include "platform/controls/Toast.h"
#include "ui/inspections/testView.h"

#include <QLabel>

using namespace InspectionSeed;

class OnScreenReport : public QObject {
    Q_OBJECT
private slots:
    void reportShowsEveryComponentAndFindingInOrder();
    void noteRowAndPhotoOnlyWhereTheFindingHasThem();
    void inspectionWithoutFindingsShowsTheNotice();
    void emptyNameGivesAnEmptyTitle();
    void backButtonPops();

private:
    static void open(Fixture& f, const Record& inspection);
    static QStringList texts(QWidget* root, const QString& id);
    static QStringList toastTexts(Fixture& f);
};

void OnScreenReport::open(Fixture& f, const Record& inspection) {
    f.start();
    f.navigator().push<testView>(inspection);
    Fixture::settle();
}

QStringList OnScreenReport::texts(QWidget* root, const QString& id) {
    QStringList found;
    for (QLabel* label : root->findChildren<QLabel*>(id))
        found << label->text();
    return found;
}

QStringList OnScreenReport::toastTexts(Fixture& f) {
    QStringList found;
    for (Toast* toast : f.current()->findChildren<Toast*>())
        for (QLabel* label : toast->findChildren<QLabel*>())
            found << label->text();
    return found;
}

void OnScreenReport::reportShowsEveryComponentAndFindingInOrder() {
    Fixture f;
    const Record r = addInspection(f, "Ann Lee");
    const Record other = addInspection(f, "Bob Roy");
    addFinding(f, r, "flue", "Other", "Unable To Determine");
    addFinding(f, r, "Flue", "Gaps Between Tiles", "Problem Apparent / Not Satisfactory");
    addFinding(f, r, "Flue", "Obstructions", "N/A");
    addFinding(f, other, "Flue", "Damper", "N/A");
    open(f, r);
    QCOMPARE(f.title(), QStringLiteral("Ann Lee"));
    QVERIFY(toastTexts(f).isEmpty());
    QCOMPARE(texts(f.current(), "componentHeading"), (QStringList{"Flue", "flue"}));
    const QList<QWidget*> blocks = f.current()->findChildren<QWidget*>("componentBlock");
    QCOMPARE(blocks.size(), 2);
    QCOMPARE(texts(blocks[0], "partDetail"), (QStringList{"Gaps Between Tiles", "Obstructions"}));
    QCOMPARE(texts(blocks[0], "result"), (QStringList{"Problem Apparent / Not Satisfactory", "N/A"}));
    QCOMPARE(texts(blocks[1], "partDetail"), QStringList{"Other"});
    auto* heading = f.current()->findChild<QLabel*>("componentHeading");
    QVERIFY(heading->styleSheet().contains("font-size: 18px"));
    QVERIFY(heading->styleSheet().contains("underline"));
    QVERIFY(f.current()->findChild<QLabel*>("partDetail")->styleSheet().contains("#018bdb"));
}

void OnScreenReport::noteRowAndPhotoOnlyWhereTheFindingHasThem() {
    Fixture f;
    const Record r = addInspection(f);
    addFinding(f, r, "Flue", "Other", "N/A", {}, "");
    addFinding(f, r, "Flue", "Damper", "N/A", "1d.jpg", "Rusted <b>shut</b>");
    addFinding(f, r, "Flue", "Obstructions", "N/A", "2gone.jpg");
    addPhoto(f, r, "1d.jpg", QSize(800, 600));
    open(f, r);
    const QList<QWidget*> findings = f.current()->findChildren<QWidget*>("findingBlock");
    QCOMPARE(findings.size(), 3);
    QVERIFY(texts(findings[0], "note").isEmpty());
    QVERIFY(findings[0]->findChildren<QLabel*>("photo").isEmpty());
    QCOMPARE(texts(findings[1], "note"), QStringList{"Rusted <b>shut</b>"});
    auto* photo = findings[1]->findChild<QLabel*>("photo");
    QVERIFY(photo);
    QCOMPARE(photo->size(), QSize(300, 200));
    QCOMPARE(photo->pixmap().size(), QSize(267, 200));
    auto* missing = findings[2]->findChild<QLabel*>("photo");
    QVERIFY(missing);
    QCOMPARE(missing->size(), QSize(300, 200));
    QVERIFY(missing->pixmap().isNull());
}

void OnScreenReport::inspectionWithoutFindingsShowsTheNotice() {
    Fixture f;
    open(f, addInspection(f, "Ann Lee"));
    QCOMPARE(f.title(), QStringLiteral("Ann Lee"));
    QCOMPARE(toastTexts(f), QStringList{"No Information Available"});
    QVERIFY(f.current()->findChildren<QWidget*>("componentBlock").isEmpty());
    Fixture::settle(3200);
    QVERIFY(toastTexts(f).isEmpty());
}

void OnScreenReport::emptyNameGivesAnEmptyTitle() {
    Fixture f;
    const Record r = addInspection(f, "");
    addFinding(f, r, "Flue", "Other");
    open(f, r);
    QCOMPARE(f.title(), QString());
    QCOMPARE(texts(f.current(), "componentHeading"), QStringList{"Flue"});
    QVERIFY(toastTexts(f).isEmpty());
}

void OnScreenReport::backButtonPops() {
    Fixture f;
    const Record r = addInspection(f);
    addFinding(f, r, "Flue", "Other");
    open(f, r);
    FLUMORA_TAP(f, "backBtn");
    QCOMPARE(f.currentClass(), QStringLiteral("FlumoraMainView"));
}

QTEST_MAIN(OnScreenReport)
#include "tst_on_screen_report.moc"
