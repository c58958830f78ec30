/*
 * Drives the app's screens against a running ServiceStandIn and then reads what that service left
 * on disk, such as the mails in its outbox and the received upload folder. Both tests start the
 * service first, build the Fixture from its options, and then tap and type by object name. Replies
 * arrive through the event loop, so a step that depends on one waits with a QTRY macro before the
 * plain checks that follow. The account test is one long story: later steps rely on the account,
 * the remembered login and the number of mails left by earlier ones.
 */
#include "AccountTestData.h"
#include "support/Fixture.h"
#include "support/ServiceStandIn.h"
#include "ui/account/sendMyInspection.h"
#include "ui/reports/InspectionPDFList.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QPushButton>
#include <QSslCertificate>

using namespace AccountTestData;

// The whole online account against the stand-in of tools/standin, as a user on a fresh phone:
// create an account, fail and succeed to log in, e-mail a saved report and ask for a reset.
class EndToEndTest : public QObject {
    Q_OBJECT
private slots:
    void accountLoginRelayAndReset();
    void inspectionUploadIsReceived();

private:
    // Reads the folder afresh on each call, so it can be polled inside a QTRY macro. Mails are
    // ordered by file name, which decides what last() means to the caller.
    static QStringList outbox(const ServiceStandIn& services) {
        QStringList mails;
        const QDir dir(services.dataPath("outbox"));
        for (const QString& name : dir.entryList({"*.eml"}, QDir::Files, QDir::Name)) {
            QFile file(dir.filePath(name));
            file.open(QIODevice::ReadOnly);
            mails << QString::fromUtf8(file.readAll());
        }
        return mails;
    }
    // Leaves the login on top of ViewPDF, which is why closing an account screen later ends at
    // ViewPDF. Row 0 is the report that the test wrote before starting the app.
    static void openSavedReportLogin(Fixture& f) {
        f.navigator().push<InspectionPDFList>();
        Fixture::settle();
        QVERIFY(f.tapRow("fileList", 0));
        QVERIFY(f.tap("btnEmail"));
        QCOMPARE(f.currentClass(), QString("ExportLoginsPDF"));
    }
};

void EndToEndTest::accountLoginRelayAndReset() {
    ServiceStandIn services;
    QVERIFY(services.isRunning());
    Fixture f(services.fixtureOptions());
    // Must come before the first request: over HTTPS, a certificate from an unknown authority is
    // refused.
    f.app().http().addTrustedAuthorities(QSslCertificate::fromPath(ServiceStandIn::authorityFile()));
    QDir().mkpath(f.sharedPath("InspectionsToSend"));
    QFile report(f.sharedPath("InspectionsToSend/MaryAnnSmith.pdf"));
    QVERIFY(report.open(QIODevice::WriteOnly));
    report.write("%PDF-1.4 the report");
    report.close();
    f.start();

    // A new account, then the same e-mail refused.
    for (const QString& expected : {QString("Account Creation Successful!"), QString("Email already in use.")}) {
        openSavedReportLogin(f);
        // This btnCreate belongs to the login screen and opens the account form; the one tapped
        // after typing is the form's own and submits it.
        QVERIFY(f.tap("btnCreate"));
        QVERIFY(f.type("e", "Ann.Sweep+1@example.com"));
        QVERIFY(f.type("p", "p&ss=w rd+%"));
        QVERIFY(f.tap("btnCreate"));
        QTRY_COMPARE(f.find<QLabel>("alert")->text(), expected);
        QVERIFY(f.tap("btnCancel"));
        QCOMPARE(f.currentClass(), QString("ViewPDF"));
        f.pressBack();
    }
    QVERIFY(!QFile(services.dataPath("accounts.db")).readAll().contains("p&ss=w rd+%"));

    // Refused logins, then the right one.
    openSavedReportLogin(f);
    // The last row has the right password but the e-mail in small letters. The service still finds
    // the account, yet the screen compares the spelling exactly, so the answer is about the
    // password and not the e-mail.
    const struct {
        const char* email;
        const char* password;
        const char* message;
    } refused[] = {{"nobody@example.com", "x", "Wrong Email!"},
                   {"Ann.Sweep+1@example.com", "wrong", "Wrong password!"},
                   {"ann.sweep+1@example.com", "p&ss=w rd+%", "Wrong password!"}};
    for (const auto& attempt : refused) {
        QVERIFY(f.clearText("tiEmail"));
        QVERIFY(f.type("tiEmail", attempt.email));
        QVERIFY(f.clearText("tiPass"));
        QVERIFY(f.type("tiPass", attempt.password));
        // Two rows in a row expect the same text, so without clearing the label the wait could be
        // met by the previous attempt's message.
        f.find<QLabel>("lblAlert")->clear();
        QVERIFY(f.tap("btnLogin"));
        QTRY_COMPARE(f.find<QLabel>("lblAlert")->text(), QString(attempt.message));
    }
    QVERIFY(f.clearText("tiEmail"));
    QVERIFY(f.type("tiEmail", "Ann.Sweep+1@example.com"));
    QVERIFY(f.clearText("tiPass"));
    QVERIFY(f.type("tiPass", "p&ss=w rd+%"));
    QVERIFY(f.tap("btnLogin"));
    QTRY_COMPARE(f.currentClass(), QString("EmailMyInspectionPDF"));

    // The relay mails the report to the recipient.
    QVERIFY(f.type("tiCustomer", "mary@example.com"));
    QVERIFY(f.type("message", "Your report & notes = attached"));
    QVERIFY(f.tap("btnSend"));
    // The same button changes from cancelling to confirming once the report is sent, so its text
    // marks the end of the request.
    QTRY_COMPARE(f.find<QPushButton>("btnCancel")->text(), QString("OK"));
    QCOMPARE(f.find<QLabel>("alert")->text(), QString("Report sent to mary@example.com."));
    QVERIFY(f.tap("btnCancel"));
    QCOMPARE(f.currentClass(), QString("ViewPDF"));
    const QStringList mails = outbox(services);
    QCOMPARE(mails.size(), 1);
    QVERIFY(mails[0].contains("To: mary@example.com\r\n"));
    QVERIFY(mails[0].contains("From: Ann.Sweep+1@example.com\r\n"));
    QVERIFY(mails[0].contains("filename=\"MaryAnnSmith.pdf\""));
    // The 19 bytes of the report become 28 base64 characters, short enough to stay on one line of
    // the mail. Longer content could be folded and this plain search would miss it.
    QVERIFY(mails[0].contains(QString::fromLatin1(QByteArray("%PDF-1.4 the report").toBase64())));

    // The remembered account comes back, and a reset request mails the account.
    QVERIFY(f.tap("btnEmail"));
    // The password is waited for because it is filled in after the screen opens. The login above
    // left chkSave untouched, so remembering is what happens by default.
    QTRY_COMPARE(f.find<QLineEdit>("tiPass")->text(), QString("p&ss=w rd+%"));
    QCOMPARE(f.find<QLineEdit>("tiEmail")->text(), QString("Ann.Sweep+1@example.com"));
    QVERIFY(f.tap("btnForgot"));
    // Small letters again: the reset accepts them, and the mail goes to the spelling the account
    // was created with.
    QVERIFY(f.type("e", "ann.sweep+1@example.com"));
    QVERIFY(f.tap("btnReset"));
    QTRY_COMPARE(f.find<QLabel>("alert")->text(), QString("Reset email sent, please check your email."));
    QTRY_COMPARE(outbox(services).size(), 2);
    QVERIFY(outbox(services).last().contains("To: Ann.Sweep+1@example.com\r\n"));
    QVERIFY(f.tap("btnCancel"));
    QCOMPARE(f.currentClass(), QString("ViewPDF"));
    f.app().http().manager()->clearConnectionCache();
}

void EndToEndTest::inspectionUploadIsReceived() {
    ServiceStandIn services;
    QVERIFY(services.isRunning());
    Fixture f(services.fixtureOptions());
    // Packing happens when the screen opens, so the number must be queued before the push. It
    // becomes the prefix of both photos: 77 and 12crown.jpg give 7712crown.jpg.
    f.random.queued = {77};
    const Record record = storeInspection(f);
    f.start();
    f.navigator().push<sendMyInspection>({{"email", "ann@example.com"}, {"ins", record}});
    Fixture::settle();
    QVERIFY(f.tap("btnSend"));
    QTRY_VERIFY(isShown(f.find("btnOk")));
    const QDir received(services.dataPath("received/ann@example.com/MaryAnnSmith_Inspection"));
    QCOMPARE(received.entryList(QDir::Files, QDir::Name),
             (QStringList{"7712crown.jpg", "777cap.jpg", "MaryAnnSmith.db"}));
    Database db(received.filePath("MaryAnnSmith.db"));
    QCOMPARE(db.query("SELECT image FROM insParts WHERE image IS NOT NULL").size(), 2);
    QVERIFY(f.tap("btnOk"));
    f.app().http().manager()->clearConnectionCache();
}

QTEST_MAIN(EndToEndTest)
#include "tst_end_to_end.moc"
