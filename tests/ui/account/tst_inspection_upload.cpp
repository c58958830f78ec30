/*
 * Opens the upload screen with a stored inspection and follows its files through three places: the
 * fileToSend folder where they are packed, the requests recorded by the fixture's server, and the
 * log in taStatus. Numbers put into f.random.queued before opening fix the prefix of the packed
 * photos, which makes file names predictable. Replies can be held back to look at the screen in
 * the middle of an upload. Forms lies beneath the upload screen in these tests, so closing it has
 * a known place to return to.
 */
#include "AccountTestData.h"
#include "platform/Http.h"
#include "support/Fixture.h"
#include "support/HostileReplies.h"
#include "ui/account/SendInspection.h"
#include "ui/account/sendMyInspection.h"
#include "ui/shell/Forms.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace AccountTestData;

// The inspection upload as a user drives it: packing on opening, every file sent at once with
// the account and upload name, the progress box and the clean-up on OK and Cancel.
class InspectionUploadTest : public QObject {
    Q_OBJECT
private slots:
    void packsOnOpening();
    void sendsEveryFileAtOnceAndOkCleansUp();
    void inspectionWithoutPhotosSendsOneFile();
    void fieldsArriveUnchanged();
    void longCustomerNameIsCut();
    void cancelDeletesThePackedFilesBackKeyKeepsThem();
    void failedUploadIsReportedAndCancelCleansUp_data();
    void failedUploadIsReportedAndCancelCleansUp();

private:
    static constexpr const char* path = "/sync/createFile.php";

    // Skips the login by handing over the e-mail it would have passed on. The final settle lets
    // the packing run, so callers can look at the files and the log at once.
    static void open(Fixture& f, const Record& record, const QString& email = "me@example.com") {
        f.start();
        f.navigator().push<Forms>();
        f.navigator().push<sendMyInspection>({{"email", email}, {"ins", record}});
        Fixture::settle();
    }
    // Sorted by name, so the photos with their leading digits come before the database with its
    // capital letter. A missing folder gives an empty list, the same as an emptied one.
    static QStringList packedFiles(Fixture& f) {
        return QDir(f.privatePath("fileToSend")).entryList(QDir::Files, QDir::Name);
    }
    static QString status(Fixture& f) { return f.find<QPlainTextEdit>("taStatus")->toPlainText(); }
};

void InspectionUploadTest::packsOnOpening() {
    Fixture f;
    // One number serves the whole packing: 348 turns 12crown.jpg into 34812crown.jpg and 7cap.jpg
    // into 3487cap.jpg. The log still shows the names without the prefix.
    f.random.queued = {348};
    open(f, storeInspection(f));
    QCOMPARE(f.title(), QString("Send Inspection?"));
    QCOMPARE(status(f), QString("Created Export File...\nExtracting Data....\nAdding Image: 12crown.jpg\n"
                                "Adding Image: 7cap.jpg\nReady To Send"));
    QCOMPARE(packedFiles(f), (QStringList{"34812crown.jpg", "3487cap.jpg", "MaryAnnSmith.db"}));
    QVERIFY(!isShown(f.find("btnOk")));
    QVERIFY(!isShown(f.find("biSending")));
    QVERIFY(isShown(f.find("btnSend")) && isShown(f.find("btnCancel")));
    Database db(f.privatePath("fileToSend/MaryAnnSmith.db"));
    // The packed database must name the prefixed copies, or the receiver could not match rows to
    // photos. The part without a photo keeps its NULL.
    const auto images = db.query("SELECT image FROM insParts ORDER BY ID");
    QCOMPARE(images.size(), 3);
    QCOMPARE(images[0].value("image").toString(), QString("34812crown.jpg"));
    QVERIFY(images[1].value("image").isNull());
    QCOMPARE(images[2].value("image").toString(), QString("3487cap.jpg"));
}

void InspectionUploadTest::sendsEveryFileAtOnceAndOkCleansUp() {
    Fixture f;
    f.random.queued = {5};
    const Record record = storeInspection(f);
    f.start();
    f.navigator().push<Forms>();
    // Goes through the real login here, so the account name checked in the requests below is the
    // one that the login passed on.
    f.navigator().push<SendInspection>(record);
    Fixture::settle();
    f.server().setReply("/sync/checkLoginP.php", loginRecord("me@example.com"));
    QVERIFY(f.type("tiEmail", "me@example.com"));
    QVERIFY(f.type("tiPass", "pw"));
    FLUMORA_TAP(f, "btnLogin");
    QTRY_COMPARE(f.currentClass(), QString("sendMyInspection"));

    // The last value holds the replies until releaseHeld(), which freezes the upload halfway.
    f.server().setReply(path, {200, "saved", "text/plain", false, true});
    FLUMORA_TAP(f, "btnSend");
    // Three requests arrive while none has been answered, which proves that the files are not sent
    // one after another.
    QVERIFY(waitForRequestTo(f, path, 3));
    QVERIFY(!isShown(f.find("btnSend")) && !isShown(f.find("btnCancel")) && !isShown(f.find("btnOk")));
    QVERIFY(isShown(f.find("biSending")));
    QCOMPARE(f.elementNames().last(), QString("UploadAlert"));
    // The bytes have gone out but no reply has come back, so the progress is full while the file
    // count still stands at 1 of 3.
    QTRY_COMPARE(f.find<QLabel>("lblProgress")->text(), QString("100% / 100%"));
    QCOMPARE(f.find<QLabel>("lblFiles")->text(), QString("File: 1 of 3"));

    f.server().releaseHeld();
    QTRY_VERIFY(isShown(f.find("btnOk")));
    QVERIFY(!f.elementNames().contains("UploadAlert"));
    QVERIFY(!isShown(f.find("biSending")));
    // Replies may finish in any order, so the lines are looked up one by one instead of comparing
    // the whole log.
    for (const QString& name : QStringList{"MaryAnnSmith.db", "512crown.jpg", "57cap.jpg"})
        QVERIFY2(status(f).contains("\nUploaded File: " + name), qPrintable(name));
    // The end of the upload is confirmed in words.
    QVERIFY(status(f).endsWith("\nInspection uploaded."));

    // The uploaded database names exactly the uploaded photos.
    const auto requests = f.server().requestsTo(path);
    // The map sorts by file name, which makes the comparison below independent of the order in
    // which the requests arrived.
    QMap<QString, QByteArray> uploaded;
    for (const auto& request : requests) {
        QCOMPARE(request.formValue("u"), QString("me@example.com"));
        QCOMPARE(request.formValue("fn"), QString("MaryAnnSmith_Inspection"));
        QCOMPARE(request.files.size(), 1);
        uploaded.insert(request.files[0].fileName, request.files[0].content);
    }
    QCOMPARE(uploaded.keys(), (QStringList{"512crown.jpg", "57cap.jpg", "MaryAnnSmith.db"}));
    QCOMPARE(uploaded.value("512crown.jpg"), QByteArray("crown"));
    // Database opens a file by path, so the uploaded bytes are first written out to a temporary
    // one and closed.
    QTemporaryDir dir;
    QFile copy(dir.filePath("upload.db"));
    QVERIFY(copy.open(QIODevice::WriteOnly));
    copy.write(uploaded.value("MaryAnnSmith.db"));
    copy.close();
    Database received(copy.fileName());
    QStringList images;
    for (const Record& row : received.query("SELECT image FROM insParts WHERE image IS NOT NULL ORDER BY ID"))
        images << row.value("image").toString();
    QCOMPARE(images, (QStringList{"512crown.jpg", "57cap.jpg"}));
    QCOMPARE(received.query("SELECT Name FROM people").value(0).value("Name").toString(), QString("Mary Ann Smith"));

    FLUMORA_TAP(f, "btnOk");
    QCOMPARE(f.currentClass(), QString("Forms"));
    QVERIFY(packedFiles(f).isEmpty());
    // OK removes the packed copies, while the inspection's own photo stays in its folder.
    QVERIFY(QFile::exists(f.sharedPath(QStringLiteral("Inspections/%1/12crown.jpg").arg(record.value("ID").toInt()))));
}

void InspectionUploadTest::inspectionWithoutPhotosSendsOneFile() {
    Fixture f;
    open(f, storeInspection(f, "Mary Ann Smith", false));
    QVERIFY(!status(f).contains("Adding Image: "));
    f.server().setReply(path, {200, "saved", "text/plain", false, true});
    FLUMORA_TAP(f, "btnSend");
    QVERIFY(waitForRequestTo(f, path));
    QTRY_COMPARE(f.find<QLabel>("lblFiles")->text(), QString("File: 1 of 1"));
    f.server().releaseHeld();
    QTRY_VERIFY(isShown(f.find("btnOk")));
    // Counted after OK has appeared, so a late extra request for a photo would show up here.
    QCOMPARE(f.server().requestsTo(path).size(), 1);
}

void InspectionUploadTest::fieldsArriveUnchanged() {
    Fixture f;
    // Blanks and the colon are dropped from the name, giving O'Neil&Sons+=%Co, while the signs
    // that matter in a form body stay in and have to be encoded.
    open(f, storeInspection(f, "O'Neil & Sons: +=% Co", false), "a&b=c+d%@example.com");
    QCOMPARE(packedFiles(f), QStringList{"O'Neil&Sons+=%Co.db"});
    FLUMORA_TAP(f, "btnSend");
    QTRY_VERIFY(isShown(f.find("btnOk")));
    const auto request = f.server().requestsTo(path).value(0);
    QCOMPARE(request.formValue("u"), QString("a&b=c+d%@example.com"));
    QCOMPARE(request.formValue("fn"), QString("O'Neil&Sons+=%Co_Inspection"));
    // An ampersand sent unencoded would split a value and add further fields to the form.
    QCOMPARE(request.form.size(), 2);
}

// The name is cut to 120 characters before the endings are added, so the file name has 123
// characters and the upload name 131.
void InspectionUploadTest::longCustomerNameIsCut() {
    Fixture f;
    open(f, storeInspection(f, QString(300, 'a'), false));
    QCOMPARE(packedFiles(f), QStringList{QString(120, 'a') + ".db"});
    FLUMORA_TAP(f, "btnSend");
    QTRY_VERIFY(isShown(f.find("btnOk")));
    QCOMPARE(f.server().requestsTo(path).value(0).formValue("fn"), QString(120, 'a') + "_Inspection");
}

void InspectionUploadTest::cancelDeletesThePackedFilesBackKeyKeepsThem() {
    Fixture f;
    const Record record = storeInspection(f);
    // The first visit packs with prefix 1 and the second with prefix 2.
    f.random.queued = {1, 2};
    open(f, record);
    QCOMPARE(packedFiles(f).size(), 3);
    f.pressBack();
    QCOMPARE(f.currentClass(), QString("Forms"));
    QCOMPARE(packedFiles(f).size(), 3);

    // The next visit packs under its own prefix; Cancel deletes only what it packed.
    f.navigator().push<sendMyInspection>({{"email", "me@example.com"}, {"ins", record}});
    Fixture::settle();
    // The second visit adds two photos, but its database has the same name as the first one: 3 + 2
    // = 5 files, not 6.
    QCOMPARE(packedFiles(f).size(), 5);
    FLUMORA_TAP(f, "btnCancel");
    QCOMPARE(f.currentClass(), QString("Forms"));
    // The shared database goes with the second visit's files, so just the two photos with prefix 1
    // are left.
    QCOMPARE(packedFiles(f), (QStringList{"112crown.jpg", "17cap.jpg"}));
    QVERIFY(f.server().requestsTo(path).isEmpty());
}

void InspectionUploadTest::failedUploadIsReportedAndCancelCleansUp_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<MakerStandIn::Reply>("reply");
    for (const auto& [name, reply] : HostileReplies::transport("ok", "text/plain"))
        QTest::newRow(name) << "reply" << reply;
    QTest::newRow("host down") << "down" << MakerStandIn::Reply{};
}

void InspectionUploadTest::failedUploadIsReportedAndCancelCleansUp() {
    QFETCH(QString, kind);
    QFETCH(MakerStandIn::Reply, reply);
    Fixture f;
    // Set before sending, so that a reply that stalls is given up soon enough for the waits below.
    f.app().http().setStallTimeout(HostileReplies::stallTimeoutMs);
    open(f, storeInspection(f));
    // Kept for comparison: a failed upload must leave the packed files in place, and they go when
    // the user taps Cancel.
    const QStringList packed = packedFiles(f);
    f.server().setReply(path, reply);
    if (kind == "down")
        f.server().close();
    FLUMORA_TAP(f, "btnSend");
    QTRY_VERIFY(status(f).contains("Upload Failed: "));
    // The failure of one file can be logged while others are still under way, so the closing of
    // the progress box gets its own wait.
    QTRY_VERIFY(!f.elementNames().contains("UploadAlert"));
    QVERIFY(status(f).contains(Http::failureMessage));
    QVERIFY(!isShown(f.find("btnOk")));
    QVERIFY(!isShown(f.find("biSending")));
    QCOMPARE(packedFiles(f), packed);
    QVERIFY(!status(f).contains("Inspection uploaded."));
    FLUMORA_TAP(f, "btnCancel");
    QCOMPARE(f.currentClass(), QString("Forms"));
    QVERIFY(packedFiles(f).isEmpty());
}

QTEST_MAIN(InspectionUploadTest)
#include "tst_inspection_upload.moc"
