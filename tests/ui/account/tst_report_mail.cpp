/*
 * Drives the app's report mail and saved-report pages through a Fixture and checks both what a
 * page shows and what the test server received. Reports are plain files in InspectionsToSend below
 * the shared path; most tests write theirs first, start the app, go to a page and then tap Send,
 * Delete or back. An upload ends asynchronously, so its outcome is awaited with QTRY_COMPARE,
 * while a check that nothing was sent lets the event loop run briefly first. A server reply has to
 * be set before the tap that triggers its request. Sending or cancelling is expected to leave the
 * report file on disk.
 */
#include "AccountTestData.h"
#include "platform/Http.h"
#include "support/Fixture.h"
#include "support/HostileReplies.h"
#include "ui/account/EmailMyInspection.h"
#include "ui/account/UploadAlert.h"
#include "ui/inspections/InspectionMain.h"
#include "ui/reports/InspectionPDFList.h"
#include "ui/shell/Forms.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace AccountTestData;

// The report e-mail screens, the progress box and the saved reports, against the stand-in's relay.
class ReportMailTest : public QObject {
    Q_OBJECT
private slots:
    void percentText_data();
    void percentText();
    void progressBoxSitsCentredOnTop();
    void emptyRecipientSendsNothing();
    void sendUploadsTheReportWithItsFields();
    void failedUploadEndsLikeACompletedOne_data();
    void failedUploadEndsLikeACompletedOne();
    void backKeyBeforeSendingSendsNothing();
    void newReportIsMailedAndOkReturnsToTheInspectionList();

    void firstUseCreatesTheReportFolder();
    void listShowsEveryFileAndOpensIt();
    void deleteRemovesTheReportAndReturns();
    void savedReportIsMailedWithTheProfileNameAndOkReturnsToIt();

private:
    // Returns the full path of the written report, which tests pass to openMail() or compare with
    // a page's data. mkpath() also succeeds when the folder exists, so one test can save several
    // reports. The QFile closes in its destructor on return, so the bytes are flushed before the
    // caller goes on.
    static QString saveReport(Fixture& f, const QString& name, const QByteArray& bytes = "%PDF-1.4 report") {
        QDir().mkpath(f.sharedPath("InspectionsToSend"));
        QFile file(f.sharedPath("InspectionsToSend/" + name));
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return file.fileName();
    }
    // Forms is pushed beneath the mail page so that Cancel, OK and back have a known page to land
    // on. The file is handed over as a path and is not checked here, which lets a test open the
    // page for a report that does not exist.
    static void openMail(Fixture& f, const QString& file) {
        f.start();
        f.navigator().push<Forms>();
        f.navigator().push<EmailMyInspection>({{"user", "me@example.com"}, {"bn", "Sooty & Sons"}, {"file", file}});
        Fixture::settle();
    }
};

void ReportMailTest::percentText_data() {
    QTest::addColumn<qint64>("sent");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<QString>("text");
    QTest::newRow("none yet") << qint64(0) << qint64(500) << "0% / 100%";
    QTest::newRow("a third") << qint64(1) << qint64(3) << "33% / 100%";
    // The share is cut, not rounded: 999 of 1000 is 99.9 and shows as 99%, so 100% appears only
    // when everything has been sent.
    QTest::newRow("just short") << qint64(999) << qint64(1000) << "99% / 100%";
    QTest::newRow("all") << qint64(3) << qint64(3) << "100% / 100%";
    // With a total of zero there is nothing to divide by, and the text stays at 0% whatever was
    // sent.
    QTest::newRow("no total") << qint64(10) << qint64(0) << "0% / 100%";
    // Both counts are beyond the range of a 32-bit int, so this row fails if the sizes are
    // narrowed on the way to the percentage.
    QTest::newRow("large file") << qint64(3'000'000'000) << qint64(4'000'000'000) << "75% / 100%";
}

void ReportMailTest::percentText() {
    QFETCH(qint64, sent);
    QFETCH(qint64, total);
    QFETCH(QString, text);
    QCOMPARE(UploadAlert::percentText(sent, total), text);
}

void ReportMailTest::progressBoxSitsCentredOnTop() {
    Fixture f;
    openMail(f, saveReport(f, "Smith.pdf"));
    // The second size is smaller than the 300 by 300 box. Centring then gives a negative position,
    // (200/2 - 150, 250/2 - 150) = (-50, -25), where the first size gives (90, 200); the box is
    // neither shrunk nor moved to fit.
    for (const QSize size : {QSize(480, 700), QSize(200, 250)}) {
        f.current()->body()->resize(size);
        const int count = f.current()->numElements();
        const int index = UploadAlert::showOn(f.current());
        // The returned index equals the old element count, which means the box was appended last
        // and so lies above the page's other elements.
        QCOMPARE(index, count);
        QCOMPARE(f.elementNames().last(), QString("UploadAlert"));
        QWidget* box = f.current()->elementAt(index);
        QCOMPARE(box->size(), QSize(300, 300));
        QCOMPARE(box->pos(), QPoint(size.width() / 2 - 150, size.height() / 2 - 150));
        // Taking the box away again lets the second round count the page's own elements only.
        f.current()->removeElementAt(index);
    }
}

void ReportMailTest::emptyRecipientSendsNothing() {
    Fixture f;
    openMail(f, saveReport(f, "Smith.pdf"));
    QCOMPARE(f.title(), QString("Send Inspection"));
    QCOMPARE(f.find<QLineEdit>("tiUser")->text(), QString("me@example.com"));
    QVERIFY(f.tap("btnSend"));
    QCOMPARE(f.find<QLabel>("alert")->text(), QString("Please Enter an Email Address"));
    // A request sent by mistake would arrive a little after the tap, so the loop runs for a moment
    // before the server's list is checked for being empty.
    Fixture::settle(50);
    QVERIFY(f.server().requestsTo("/FlumoraSendIt.php").isEmpty());
    QVERIFY(f.find<QPushButton>("btnSend")->isEnabled());
    QVERIFY(f.find<QPushButton>("btnCancel")->isEnabled());
    QVERIFY(!f.elementNames().contains("UploadAlert"));
}

void ReportMailTest::sendUploadsTheReportWithItsFields() {
    Fixture f;
    // A body of about 40 kB makes the later byte comparison cover more than a few header bytes.
    const QByteArray pdf = "%PDF-1.4\n" + QByteArray(40000, 'r');
    const QString file = saveReport(f, "MaryAnnSmith.pdf", pdf);
    openMail(f, file);
    // Send is tapped with no recipient first, which leaves the refusal text in the alert label.
    // The final check can then show that the confirmation replaces it.
    QVERIFY(f.tap("btnSend"));
    QVERIFY(f.type("tiCustomer", "mary+home@example.com"));
    // The text holds characters that separate fields in form data (&, =, line breaks) and a last
    // line that looks like a second Customer field. All of it must arrive inside the one message
    // value.
    const QStringList lines = QString("Dear Mary & Co,\nsee the report: a=b\n\nCustomer=evil@example.com").split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Lines are joined with a Return key press, as a user would do it, and none is pressed
        // before the first line.
        if (i > 0)
            QTest::keyClick(f.find("message"), Qt::Key_Return);
        QVERIFY(f.type("message", lines[i]));
    }
    // This reply is held back until releaseHeld() is called, which keeps the page in its sending
    // state long enough to inspect it.
    f.server().setReply("/FlumoraSendIt.php", {200, "Mail sent", "text/plain", false, true});
    QVERIFY(f.tap("btnSend"));
    QVERIFY(waitForRequestTo(f, "/FlumoraSendIt.php"));
    QVERIFY(!f.find<QPushButton>("btnSend")->isEnabled());
    QVERIFY(!f.find<QPushButton>("btnCancel")->isEnabled());
    QCOMPARE(f.elementNames().last(), QString("UploadAlert"));
    // 100% tells that the bytes have gone out, not that the relay has answered. The box therefore
    // still stands and both buttons stay disabled while the reply is held.
    QTRY_COMPARE(f.find<QLabel>("lblProgress")->text(), QString("100% / 100%"));
    QCOMPARE(f.find<QLabel>("lblFiles")->text(), QString("Sending..."));

    f.server().releaseHeld();
    // The same button now reads OK and closes the page. Send stays disabled after a success, so
    // the finished page cannot mail the report a second time.
    QTRY_COMPARE(f.find<QPushButton>("btnCancel")->text(), QString("OK"));
    QVERIFY(!f.elementNames().contains("UploadAlert"));
    QVERIFY(!f.find<QPushButton>("btnSend")->isEnabled());
    QVERIFY(f.find<QPushButton>("btnCancel")->isEnabled());
    // The earlier refusal gives way to the confirmation.
    QCOMPARE(f.find<QLabel>("alert")->text(), QString("Report sent to mary+home@example.com."));

    const auto request = f.server().requestsTo("/FlumoraSendIt.php").value(0);
    // Comparing the whole list fixes the order of the fields as well as their values, and an extra
    // or repeated field would fail too.
    const QList<QPair<QString, QString>> expected{
        {"uEmail", "me@example.com"},
        {"bn", "Sooty & Sons"},
        {"message", "Dear Mary & Co,\nsee the report: a=b\n\nCustomer=evil@example.com"},
        {"Customer", "mary+home@example.com"}};
    QCOMPARE(request.form, expected);
    // QCOMPARE leaves the test when it fails, so files[0] below is read only when exactly one file
    // arrived.
    QCOMPARE(request.files.size(), 1);
    QCOMPARE(request.files[0].fileName, QString("MaryAnnSmith.pdf"));
    QCOMPARE(request.files[0].content, pdf);

    QVERIFY(f.tap("btnCancel"));
    QCOMPARE(f.currentClass(), QString("Forms"));
    QVERIFY(QFile::exists(file));
}

// The kind column picks how the upload fails: a bad reply from the server, a closed server, or a
// report file that is not there. The last two rows carry a default reply because their failure
// does not come from one.
void ReportMailTest::failedUploadEndsLikeACompletedOne_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<MakerStandIn::Reply>("reply");
    for (const auto& [name, reply] : HostileReplies::transport("ok", "text/plain"))
        QTest::newRow(name) << "reply" << reply;
    QTest::newRow("relay down") << "down" << MakerStandIn::Reply{};
    QTest::newRow("report file missing") << "missing" << MakerStandIn::Reply{};
}

// A failed send says why, keeps the report and what was typed, and Send can be tried again.
void ReportMailTest::failedUploadEndsLikeACompletedOne() {
    QFETCH(QString, kind);
    QFETCH(MakerStandIn::Reply, reply);
    Fixture f;
    // Set before the upload starts, so that a transfer which stops moving is given up and reported
    // while QTRY_COMPARE is still waiting.
    f.app().http().setStallTimeout(HostileReplies::stallTimeoutMs);
    const QString file = saveReport(f, "Smith.pdf");
    // Nothing is written under this name yet. Smith.pdf is saved in every row, so the folder
    // exists and there is a file to copy from later.
    const QString gone = f.sharedPath("InspectionsToSend/Gone.pdf");
    openMail(f, kind == "missing" ? gone : file);
    f.server().setReply("/FlumoraSendIt.php", reply);
    // The server is closed only after the app has started and the page is open, so the upload is
    // what meets the closed port.
    if (kind == "down")
        f.server().close();
    QVERIFY(f.type("tiCustomer", "c@example.com"));
    QVERIFY(f.type("message", "See the report"));
    QVERIFY(f.tap("btnSend"));
    // An unreadable report is named by its file name without the folder, while the other failures
    // share the general HTTP message.
    const QString why =
        kind == "missing" ? QString("The report Gone.pdf could not be read.") : QString(Http::failureMessage);
    QTRY_COMPARE(f.find<QLabel>("alert")->text(), "There was an error, transmission failed! " + why);
    QVERIFY(!f.elementNames().contains("UploadAlert"));
    QCOMPARE(f.find<QLineEdit>("tiCustomer")->text(), QString("c@example.com"));
    QCOMPARE(f.find<QPlainTextEdit>("message")->toPlainText(), QString("See the report"));
    QCOMPARE(f.find<QPushButton>("btnCancel")->text(), QString("Cancel"));
    QVERIFY(QFile::exists(file));

    // The closed server is not opened again, so this row has no second attempt.
    if (kind == "down")
        return;
    // Putting a file at the old path is enough for the retry to work: the page reads the report
    // anew on each Send, and the typed fields are used again without retyping.
    if (kind == "missing")
        QVERIFY(QFile::copy(file, gone));
    f.server().setReply("/FlumoraSendIt.php", {200, "ok"});
    QVERIFY(f.tap("btnSend"));
    QTRY_COMPARE(f.find<QPushButton>("btnCancel")->text(), QString("OK"));
    QVERIFY(f.tap("btnCancel"));
    QCOMPARE(f.currentClass(), QString("Forms"));
}

void ReportMailTest::backKeyBeforeSendingSendsNothing() {
    Fixture f;
    const QString file = saveReport(f, "Smith.pdf");
    openMail(f, file);
    QVERIFY(f.type("tiCustomer", "c@example.com"));
    f.pressBack();
    QCOMPARE(f.currentClass(), QString("Forms"));
    Fixture::settle(50);
    QVERIFY(f.server().requestsTo("/FlumoraSendIt.php").isEmpty());
    QVERIFY(QFile::exists(file));
}

// Follows a new report from the inspection list through login and export to the mail page. OK must
// then skip those pages in between and land on InspectionMain. The stored name "Mary Ann Smith"
// becomes the file name MaryAnnSmith.pdf, without its blanks.
void ReportMailTest::newReportIsMailedAndOkReturnsToTheInspectionList() {
    Fixture f;
    storeInspection(f, "Mary Ann Smith", false);
    // The template has to be copied before the update, which changes the row with id 1 and creates
    // none. The name set here is the one expected in the bn field.
    f.storage().copyTemplate("BusinessInfo.db");
    QVERIFY(Database(f.privatePath("BusinessInfo.db"))
                .exec("UPDATE info SET BusinessName = 'Sooty & Sons', Contact = 'Sam' WHERE id = 1"));
    f.start();
    f.navigator().push<InspectionMain>();
    Fixture::settle();
    FLUMORA_TAP(f, "btnSend");
    QCOMPARE(f.currentClass(), QString("EmailInspection"));
    // The login reply must be in place before btnLogin is tapped; the next page opens only after
    // it arrives, hence the QTRY_COMPARE.
    f.server().setReply("/sync/checkLoginP.php", loginRecord("me@example.com"));
    QVERIFY(f.type("tiEmail", "me@example.com"));
    QVERIFY(f.type("tiPass", "pw"));
    FLUMORA_TAP(f, "btnLogin");
    QTRY_COMPARE(f.currentClass(), QString("ExportPDF"));
    FLUMORA_TAP(f, "btnYes");
    QTRY_COMPARE(f.currentClass(), QString("EmailMyInspection"));
    QVERIFY(f.type("tiCustomer", "mary@example.com"));
    FLUMORA_TAP(f, "btnSend");
    QTRY_COMPARE(f.find<QPushButton>("btnCancel")->text(), QString("OK"));
    const auto request = f.server().requestsTo("/FlumoraSendIt.php").value(0);
    QCOMPARE(request.formValue("bn"), QString("Sooty & Sons"));
    QCOMPARE(request.files.value(0).fileName, QString("MaryAnnSmith.pdf"));
    FLUMORA_TAP(f, "btnCancel");
    QCOMPARE(f.currentClass(), QString("InspectionMain"));
    QVERIFY(QFile::exists(f.sharedPath("InspectionsToSend/MaryAnnSmith.pdf")));
}

// No report is saved beforehand, so opening the list has to create the folder itself and show no
// rows instead of failing.
void ReportMailTest::firstUseCreatesTheReportFolder() {
    Fixture f;
    f.start();
    f.navigator().push<Forms>();
    Fixture::settle();
    FLUMORA_TAP(f, "btnInspectionPDFs");
    QCOMPARE(f.title(), QString("Inspection PDFs"));
    QVERIFY(QFileInfo(f.sharedPath("InspectionsToSend")).isDir());
    QCOMPARE(f.find<QListWidget>("fileList")->count(), 0);
    FLUMORA_TAP(f, "btnBack");
    QCOMPARE(f.currentClass(), QString("Forms"));
}

void ReportMailTest::listShowsEveryFileAndOpensIt() {
    Fixture f;
    saveReport(f, "Jones.pdf");
    const QString smith = saveReport(f, "Smith.pdf");
    saveReport(f, "notes.txt");
    // The report of a customer whose name was blanks only.
    saveReport(f, ".pdf");
    f.start();
    f.navigator().push<InspectionPDFList>();
    Fixture::settle();
    auto* list = f.find<QListWidget>("fileList");
    QStringList names;
    // The visible name sits in a label inside each row's widget, so it is read from there and not
    // from the list item's own text.
    for (int i = 0; i < list->count(); ++i)
        names << list->itemWidget(list->item(i))->findChild<QLabel*>("label")->text();
    // The order is by character code: the dot comes before capitals, and capitals before small
    // letters, which puts notes.txt last. On Unix a name such as .pdf counts as hidden, so the
    // listing has to include hidden files.
    QCOMPARE(names, (QStringList{".pdf", "Jones.pdf", "Smith.pdf", "notes.txt"}));

    QVERIFY(f.tapRow("fileList", names.indexOf("Smith.pdf")));
    QCOMPARE(f.currentClass(), QString("ViewPDF"));
    QCOMPARE(f.title(), QString("View PDF"));
    // The page is given the full path to work with, while its label shows just the file name.
    QCOMPARE(f.current()->data().value("file").toString(), smith);
    QCOMPARE(f.find<QLabel>("lblFile")->text(), QString("Smith.pdf"));
    f.pressBack();
    QCOMPARE(f.currentClass(), QString("InspectionPDFList"));

    // A report that vanished since the list was built opens nothing.
    QFile::remove(smith);
    QVERIFY(f.tapRow("fileList", names.indexOf("Smith.pdf")));
    QCOMPARE(f.currentClass(), QString("InspectionPDFList"));
}

void ReportMailTest::deleteRemovesTheReportAndReturns() {
    Fixture f;
    saveReport(f, "Jones.pdf");
    const QString smith = saveReport(f, "Smith.pdf");
    f.start();
    f.navigator().push<InspectionPDFList>();
    Fixture::settle();
    // Jones.pdf sorts first, so row 1 is Smith.pdf. The count at the end shows that the list no
    // longer holds the deleted report.
    QVERIFY(f.tapRow("fileList", 1));
    FLUMORA_TAP(f, "btnDelete");
    QCOMPARE(f.currentClass(), QString("InspectionPDFList"));
    QVERIFY(!QFile::exists(smith));
    QCOMPARE(f.find<QListWidget>("fileList")->count(), 1);
}

// Starts from a stored report instead of an inspection, so it passes through its own login and
// mail pages and OK leads back to ViewPDF with the same file. The business name holds & and = to
// show that it reaches the relay unchanged.
void ReportMailTest::savedReportIsMailedWithTheProfileNameAndOkReturnsToIt() {
    Fixture f;
    const QString smith = saveReport(f, "Smith.pdf");
    f.storage().copyTemplate("BusinessInfo.db");
    QVERIFY(Database(f.privatePath("BusinessInfo.db"))
                .exec("UPDATE info SET BusinessName = 'Flue & Co = best' WHERE id = 1"));
    f.start();
    f.navigator().push<InspectionPDFList>();
    Fixture::settle();
    QVERIFY(f.tapRow("fileList", 0));
    FLUMORA_TAP(f, "btnEmail");
    QCOMPARE(f.currentClass(), QString("ExportLoginsPDF"));
    f.server().setReply("/sync/checkLoginP.php", loginRecord("me@example.com"));
    QVERIFY(f.type("tiEmail", "me@example.com"));
    QVERIFY(f.type("tiPass", "pw"));
    FLUMORA_TAP(f, "btnLogin");
    QTRY_COMPARE(f.currentClass(), QString("EmailMyInspectionPDF"));
    QCOMPARE(f.find<QLineEdit>("tiUser")->text(), QString("me@example.com"));
    QVERIFY(f.type("tiCustomer", "c@example.com"));
    FLUMORA_TAP(f, "btnSend");
    QTRY_COMPARE(f.find<QPushButton>("btnCancel")->text(), QString("OK"));
    const auto request = f.server().requestsTo("/FlumoraSendIt.php").value(0);
    QCOMPARE(request.files.value(0).fileName, QString("Smith.pdf"));
    QCOMPARE(request.formValue("bn"), QString("Flue & Co = best"));
    QCOMPARE(request.formValue("uEmail"), QString("me@example.com"));
    FLUMORA_TAP(f, "btnCancel");
    QCOMPARE(f.currentClass(), QString("ViewPDF"));
    QCOMPARE(f.current()->data().value("file").toString(), smith);
    QVERIFY(QFile::exists(smith));
}

// The macro supplies main(). The class is declared in a .cpp file, so its moc output has to be
// included below, after the declaration.
QTEST_MAIN(ReportMailTest)
#include "tst_report_mail.moc"
