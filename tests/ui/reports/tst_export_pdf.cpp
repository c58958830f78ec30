#include "core/inspections/InspectionStore.h"
#include "core/reports/BusinessInfoStore.h"
#include "support/Fixture.h"
#include "support/PdfProbe.h"
#include "ui/reports/ExportPDF.h"
#include "ui/reports/InspectionPDFList.h"
#include "ui/shell/StorageMessages.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>

namespace {

const QString ok = QStringLiteral("Inspected: No Apparent Problem");

Record customer(const QString& name) {
    return {{"Name", name},        {"Address", "12 Ember Lane"},
            {"City", "Brantford"}, {"State", "ON"},
            {"Zip", "N3T 5L4"},    {"Telephone", "555-0142"},
            {"Email", "j@x.com"},  {"LevelOfInspection", "Level 1"},
            {"Montha", "3"},       {"Daya", "5"},
            {"Yeara", "2027"}};
}

void setBusiness(Fixture& f, const QString& name, const QString& contact, const QString& logo = {}) {
    BusinessInfoStore store(f.storage());
    QVERIFY(store.save({{"BusinessName", name}, {"Contact", contact}, {"logoFile", logo}}));
}

// Stores an inspection and its findings (component, item, image) and returns its record.
Record addInspection(Fixture& f, const QString& name, const QList<QStringList>& findings = {}) {
    FLUMORA_CHECK(InspectionStore::ensurePrivateCopy(f.storage()));
    InspectionStore store(f.storage());
    const qint64 id = store.insertInspection(customer(name)).toLongLong();
    for (const QStringList& finding : findings) {
        const QVariant image = finding.size() > 2 ? QVariant(finding[2]) : QVariant();
        FLUMORA_CHECK(store.insertFinding({id, finding[0], finding[1]}, QString(""), ok, image, "Masonry Chimney"));
    }
    for (const Record& record : store.inspections()) {
        if (record.value("ID").toLongLong() == id)
            return record;
    }
    return {};
}

void writePhoto(Fixture& f, const Record& record, const QString& name, const QByteArray& bytes = {}) {
    QByteArray content = bytes;
    if (content.isEmpty()) {
        QImage image(64, 48, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        QBuffer buffer(&content);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPEG");
    }
    QVERIFY(f.storage().write(Storage::Root::Shared,
                              QStringLiteral("Inspections/%1/%2").arg(record.value("ID").toString(), name), content));
}

void openReportScreen(Fixture& f, const Record& record) {
    f.navigator().push<ExportPDF>({{"user", "pat@acme.example"}, {"ins", record}});
    Fixture::settle();
}

QStringList reports(Fixture& f) {
    return QDir(f.sharedPath("InspectionsToSend")).entryList(QDir::Files | QDir::Hidden);
}

bool shown(Fixture& f, const QString& id) {
    QWidget* widget = f.find(id);
    return widget && widget->isVisible();
}

} // namespace

class ExportPdfTest : public QObject {
    Q_OBJECT
private slots:
    void noContactOpensTheProfileEditorAndUnwinds_data();
    void noContactOpensTheProfileEditorAndUnwinds();
    void noBusinessNameKeepsReportCreationDisabled();
    void reportIsSavedAndTheEmailScreenOpens();
    void leavingTheEmailScreenUnwindsPastTheReportScreen();
    void fileNames_data();
    void fileNames();
    void laterReportReplacesTheEarlier();
    void cancelAndBackLeave_data();
    void cancelAndBackLeave();
    void missingPicturesGiveAReportWithoutThem();
    void failedWriteIsReported();
    void unreadablePhotoStopsTheReport();
    void emptySavedReportsListSaysSo();
};

void ExportPdfTest::noContactOpensTheProfileEditorAndUnwinds_data() {
    QTest::addColumn<QString>("leaveBy");
    QTest::newRow("save") << "btnSave";
    QTest::newRow("cancel") << "btnCancel";
    QTest::newRow("back key") << "";
}

void ExportPdfTest::noContactOpensTheProfileEditorAndUnwinds() {
    QFETCH(QString, leaveBy);
    Fixture f;
    f.start();
    const Record record = addInspection(f, "Jane Doe");
    openReportScreen(f, record);
    QCOMPARE(f.currentClass(), QStringLiteral("businessInfoMain"));
    QCOMPARE(f.depth(), 3);
    QVERIFY(f.type("cName", "Acme"));
    QVERIFY(f.type("iName", "Pat"));
    if (leaveBy.isEmpty())
        f.pressBack();
    else
        FLUMORA_TAP(f, leaveBy);
    QCOMPARE(f.currentClass(), QStringLiteral("FlumoraMainView"));
    QCOMPARE(f.depth(), 1);
    QCOMPARE(BusinessInfoStore(f.storage()).profile().value("Contact").toString(),
             leaveBy == "btnSave" ? QStringLiteral("Pat") : QString());
}

void ExportPdfTest::noBusinessNameKeepsReportCreationDisabled() {
    Fixture f;
    f.start();
    setBusiness(f, "", "Pat Sweep");
    openReportScreen(f, addInspection(f, "Jane Doe"));
    QCOMPARE(f.currentClass(), QStringLiteral("ExportPDF"));
    QCOMPARE(f.title(), QStringLiteral("1. Export PDF"));
    QVERIFY(!f.find<QPushButton>("btnYes")->isEnabled());
    // The greyed button says why beside it.
    QVERIFY(shown(f, "lblNoBusinessName"));
    QVERIFY(f.find<QLabel>("lblNoBusinessName")->text().contains("business name"));
    QVERIFY(!f.tap("btnYes"));
    QVERIFY(!shown(f, "btnNext"));
    QVERIFY(!shown(f, "bi"));
    QVERIFY(!f.find("button1"));
    QVERIFY(reports(f).isEmpty());
}

void ExportPdfTest::reportIsSavedAndTheEmailScreenOpens() {
    Fixture f;
    f.start();
    setBusiness(f, "Acme Chimney", "Pat Sweep");
    const Record record = addInspection(f, "Jane Doe", {{"Flue", "Crown", "7shot.jpg"}, {"Cap", "Screen"}});
    writePhoto(f, record, "7shot.jpg");
    openReportScreen(f, record);
    FLUMORA_TAP(f, "btnYes");
    QCOMPARE(reports(f), QStringList{"JaneDoe.pdf"});
    QCOMPARE(f.currentClass(), QStringLiteral("EmailMyInspection"));
    const Record sent = f.current()->data();
    QCOMPARE(sent.value("user").toString(), QStringLiteral("pat@acme.example"));
    QCOMPARE(sent.value("bn").toString(), QStringLiteral("Acme Chimney"));
    QCOMPARE(sent.value("file").toString(), f.sharedPath("InspectionsToSend/JaneDoe.pdf"));

    PdfProbe probe(f.sharedPath("InspectionsToSend/JaneDoe.pdf"));
    QVERIFY(probe.isValid());
    // Cover, one group page with Cap before Flue, one photo page.
    QCOMPARE(probe.pages(), 3);
    QVERIFY(probe.find(2, "Cap").baseline(20) < probe.find(2, "Flue").baseline(20));
    QVERIFY(probe.layoutText(1).contains("Level 1 Inspection Report"));
    QVERIFY(probe.layoutText(3).contains("-------- 7shot.jpg --------"));
    const QByteArray bytes = probe.bytes();
    QVERIFY(bytes.contains("/PageLayout /OneColumn") && bytes.contains("/FitWindow true"));
}

void ExportPdfTest::leavingTheEmailScreenUnwindsPastTheReportScreen() {
    Fixture f;
    f.start();
    setBusiness(f, "Acme Chimney", "Pat Sweep");
    openReportScreen(f, addInspection(f, "Jane Doe"));
    FLUMORA_TAP(f, "btnYes");
    QCOMPARE(f.currentClass(), QStringLiteral("EmailMyInspection"));
    QCOMPARE(PdfProbe(f.sharedPath("InspectionsToSend/JaneDoe.pdf")).pages(), 1);
    f.pressBack();
    QCOMPARE(f.currentClass(), QStringLiteral("FlumoraMainView"));
}

void ExportPdfTest::fileNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("file");
    QTest::newRow("spaces") << " Jane  Doe"
                            << "JaneDoe.pdf";
    QTest::newRow("slash and backslash") << "A/B\\C"
                                         << "ABC.pdf";
    QTest::newRow("only spaces") << "   "
                                 << ".pdf";
    QTest::newRow("forbidden") << "O'Neil: \"Bob\"?"
                               << "O'NeilBob.pdf";
    // Long names are cut to the first 120 bytes (UTF-8) that the rule keeps, never within a character.
    QTest::newRow("300 characters") << QString(300, 'a') << QString(120, 'a') + ".pdf";
    QTest::newRow("100,000 characters") << "Ann " + QString(100000, 'b') << "Ann" + QString(117, 'b') + ".pdf";
    QTest::newRow("two-byte letters") << QString(300, QChar(0xE9)) << QString(60, QChar(0xE9)) + ".pdf";
    const QString smiley = QString::fromUtf8("\xF0\x9F\x98\x80");
    QTest::newRow("four-byte characters") << smiley.repeated(100) << smiley.repeated(30) + ".pdf";
    QTest::newRow("cut after a three-byte letter") << QString(119, 'c') + QChar(0x20AC) << QString(119, 'c') + ".pdf";
}

void ExportPdfTest::fileNames() {
    QFETCH(QString, name);
    QFETCH(QString, file);
    Fixture f;
    f.start();
    setBusiness(f, "Acme Chimney", "Pat Sweep");
    openReportScreen(f, addInspection(f, name));
    FLUMORA_TAP(f, "btnYes");
    QCOMPARE(reports(f), QStringList{file});
    QVERIFY(QDir(f.sharedPath("InspectionsToSend")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
    QCOMPARE(f.currentClass(), QStringLiteral("EmailMyInspection"));
}

void ExportPdfTest::laterReportReplacesTheEarlier() {
    Fixture f;
    f.start();
    setBusiness(f, "Acme Chimney", "Pat Sweep");
    const Record first = addInspection(f, "Jane Doe", {{"Flue", "Crown"}});
    openReportScreen(f, first);
    FLUMORA_TAP(f, "btnYes");
    f.pressBack();
    // The same inspection's report again replaces its own at once.
    openReportScreen(f, first);
    FLUMORA_TAP(f, "btnYes");
    QCOMPARE(f.currentClass(), QStringLiteral("EmailMyInspection"));
    f.pressBack();

    // Another inspection's report of the same file name replaces it only once the user agrees.
    openReportScreen(f, addInspection(f, "JaneDoe"));
    FLUMORA_TAP(f, "btnYes");
    QCOMPARE(f.currentClass(), QStringLiteral("ExportPDF"));
    QCOMPARE(f.toasts(), QStringList{"A report of another inspection is saved as JaneDoe.pdf. Tap Create PDF Report "
                                     "again to replace it."});
    QCOMPARE(PdfProbe(f.sharedPath("InspectionsToSend/JaneDoe.pdf")).pages(), 2);
    QVERIFY(!shown(f, "bi"));
    QVERIFY(shown(f, "btnYes") && shown(f, "btnCancel"));
    FLUMORA_TAP(f, "btnYes");
    QCOMPARE(f.currentClass(), QStringLiteral("EmailMyInspection"));
    QCOMPARE(reports(f), QStringList{"JaneDoe.pdf"});
    const PdfProbe probe(f.sharedPath("InspectionsToSend/JaneDoe.pdf"));
    QCOMPARE(probe.pages(), 1);
    QVERIFY(probe.lineAt(1, 195, 11, 0.4).startsWith("JaneDoe "));
}

void ExportPdfTest::cancelAndBackLeave_data() {
    QTest::addColumn<bool>("cancel");
    QTest::newRow("cancel") << true;
    QTest::newRow("back key") << false;
}

void ExportPdfTest::cancelAndBackLeave() {
    QFETCH(bool, cancel);
    Fixture f;
    f.start();
    setBusiness(f, "Acme Chimney", "Pat Sweep");
    openReportScreen(f, addInspection(f, "Jane Doe"));
    if (cancel)
        FLUMORA_TAP(f, "btnCancel");
    else
        f.pressBack();
    QCOMPARE(f.depth(), 1);
    QVERIFY(reports(f).isEmpty());
}

void ExportPdfTest::missingPicturesGiveAReportWithoutThem() {
    Fixture f;
    f.start();
    setBusiness(f, "Acme Chimney", "Pat Sweep", "gone.png");
    openReportScreen(f, addInspection(f, "Jane Doe", {{"Flue", "Crown", "1gone.jpg"}}));
    FLUMORA_TAP(f, "btnYes");
    QCOMPARE(f.currentClass(), QStringLiteral("EmailMyInspection"));
    const PdfProbe probe(f.sharedPath("InspectionsToSend/JaneDoe.pdf"));
    QCOMPARE(probe.pages(), 2);
    QCOMPARE(probe.pictures().size(), 1); // the result icon alone
    QCOMPARE(probe.find(2, "Picture:").page, 0);
}

void ExportPdfTest::failedWriteIsReported() {
    Fixture f;
    f.start();
    setBusiness(f, "Acme Chimney", "Pat Sweep");
    // A file where the report folder belongs: nothing can be written into it.
    QVERIFY(f.storage().write(Storage::Root::Shared, "InspectionsToSend", "not a folder"));
    openReportScreen(f, addInspection(f, "Jane Doe"));
    FLUMORA_TAP(f, "btnYes");
    QCOMPARE(f.currentClass(), QStringLiteral("ExportPDF"));
    QCOMPARE(f.toasts(), QStringList{StorageMessages::saveFailedText("JaneDoe.pdf")});
    QVERIFY(!shown(f, "bi"));
    QVERIFY(shown(f, "btnYes") && shown(f, "btnCancel"));
    QVERIFY(!shown(f, "btnNext"));

    QVERIFY(f.storage().remove(Storage::Root::Shared, "InspectionsToSend"));
    FLUMORA_TAP(f, "btnYes");
    QCOMPARE(f.currentClass(), QStringLiteral("EmailMyInspection"));
    QCOMPARE(reports(f), QStringList{"JaneDoe.pdf"});
}

void ExportPdfTest::unreadablePhotoStopsTheReport() {
    Fixture f;
    f.start();
    setBusiness(f, "Acme Chimney", "Pat Sweep");
    const Record record = addInspection(f, "Jane Doe", {{"Flue", "Crown", "1bad.jpg"}});
    writePhoto(f, record, "1bad.jpg", "this is no picture");
    openReportScreen(f, record);
    FLUMORA_TAP(f, "btnYes");
    QCOMPARE(f.currentClass(), QStringLiteral("ExportPDF"));
    QVERIFY(reports(f).isEmpty());
    QCOMPARE(f.toasts(), QStringList{"The report could not be made: a photo of this inspection or your logo cannot be "
                                     "read. Check them, then try again."});
    QVERIFY(!shown(f, "bi"));
    QVERIFY(shown(f, "btnYes") && shown(f, "btnCancel"));
    QVERIFY(!shown(f, "btnNext"));
    // Once the photo is fixed, the user can try again.
    writePhoto(f, record, "1bad.jpg");
    FLUMORA_TAP(f, "btnYes");
    QCOMPARE(f.currentClass(), QStringLiteral("EmailMyInspection"));
}

void ExportPdfTest::emptySavedReportsListSaysSo() {
    Fixture f;
    f.start();
    f.navigator().push<InspectionPDFList>();
    Fixture::settle();
    QVERIFY(shown(f, "emptyHint"));
    QVERIFY(f.find<QLabel>("emptyHint")->text().startsWith("No saved reports yet."));
    f.pressBack();
    QDir().mkpath(f.sharedPath("InspectionsToSend"));
    QFile report(f.sharedPath("InspectionsToSend/JaneDoe.pdf"));
    QVERIFY(report.open(QIODevice::WriteOnly));
    report.write("%PDF-1.4\n");
    report.close();
    f.navigator().push<InspectionPDFList>();
    Fixture::settle();
    QVERIFY(!shown(f, "emptyHint"));
}

QTEST_MAIN(ExportPdfTest)
#include "tst_export_pdf.moc"
