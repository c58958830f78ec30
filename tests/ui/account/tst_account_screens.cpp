#include "AccountTestData.h"
#include "platform/Http.h"
#include "support/Fixture.h"
#include "support/HostileReplies.h"
#include "ui/account/EmailReminder.h"
#include "ui/account/createAccount.h"
#include "ui/shell/Forms.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace AccountTestData;

// Account creation and the password reset request, against the stand-in's scripts.
class AccountScreensTest : public QObject {
    Q_OBJECT
private slots:
    void createWithAFieldEmptySendsNothing_data();
    void createWithAFieldEmptySendsNothing();
    void createAccountReplies_data();
    void createAccountReplies();
    void creationCarriesTheTextsEditedDuringTheCheck();
    void hostileRepliesCreateNoAccount_data();
    void hostileRepliesCreateNoAccount();
    void resetSendsOnceAndEndsWithOk_data();
    void resetSendsOnceAndEndsWithOk();
    void failedResetCanBeTriedAgain_data();
    void failedResetCanBeTriedAgain();

private:
    static void open(Fixture& f, bool reset) {
        f.start();
        f.navigator().push<Forms>();
        if (reset)
            f.navigator().push<EmailReminder>();
        else
            f.navigator().push<createAccount>();
        Fixture::settle();
    }
};

void AccountScreensTest::createWithAFieldEmptySendsNothing_data() {
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("password");
    QTest::newRow("no password") << "ann@example.com"
                                 << "";
    QTest::newRow("no email") << ""
                              << "pw";
    QTest::newRow("neither") << ""
                             << "";
}

void AccountScreensTest::createWithAFieldEmptySendsNothing() {
    QFETCH(QString, email);
    QFETCH(QString, password);
    Fixture f;
    open(f, false);
    QCOMPARE(f.title(), QString("Create Sync Account"));
    QVERIFY(f.type("e", email));
    QVERIFY(f.type("p", password));
    QVERIFY(f.tap("btnCreate"));
    QCOMPARE(f.find<QLabel>("alert")->text(), QString("Please enter both email and password"));
    Fixture::settle(50);
    QVERIFY(f.server().requestsTo("/sync/addUserP.php").isEmpty());
    QVERIFY(!isShown(f.find("bi")));
}

void AccountScreensTest::createAccountReplies_data() {
    QTest::addColumn<QByteArray>("available");
    QTest::addColumn<QByteArray>("created");
    QTest::addColumn<bool>("creationSent");
    QTest::addColumn<QString>("message");
    QTest::newRow("in use") << QByteArray("[true]") << QByteArray() << false << "Email already in use.";
    QTest::newRow("created") << QByteArray("[false]") << QByteArray("<?xml version=\"1.0\"?><r>true</r>") << true
                             << "Account Creation Successful!";
    QTest::newRow("free by empty reply") << QByteArray("[]") << QByteArray("<r><created>true</created></r>") << true
                                         << "Account Creation Successful!";
    QTest::newRow("creation refused") << QByteArray("[false]") << QByteArray("<r>false</r>") << true
                                      << "There was an error.";
}

void AccountScreensTest::createAccountReplies() {
    QFETCH(QByteArray, available);
    QFETCH(QByteArray, created);
    QFETCH(bool, creationSent);
    QFETCH(QString, message);
    Fixture f;
    open(f, false);
    f.server().setReply("/sync/addUserP.php", json(available));
    f.server().setReply("/sync/insertUserP.php", {200, created, "text/xml"});
    QCOMPARE(f.find<QLineEdit>("p")->echoMode(), QLineEdit::Password);
    QVERIFY(f.type("e", "new+1@example.com"));
    QVERIFY(f.type("p", "a&b=c d"));
    QVERIFY(f.tap("btnCreate"));
    QTRY_COMPARE(f.find<QLabel>("alert")->text(), message);
    QVERIFY(!isShown(f.find("bi")));

    const auto check = f.server().requestsTo("/sync/addUserP.php");
    QCOMPARE(check.size(), 1);
    QCOMPARE(check[0].formValue("u"), QString("new+1@example.com"));
    QCOMPARE(check[0].formValue("p"), QString("a&b=c d"));
    const auto creation = f.server().requestsTo("/sync/insertUserP.php");
    QCOMPARE(creation.size(), creationSent ? 1 : 0);
    const bool success = message == "Account Creation Successful!";
    QCOMPARE(f.find<QPushButton>("btnCreate")->isEnabled(), !success);
    QCOMPARE(f.find<QPushButton>("btnCancel")->text(), success ? QString("OK") : QString("Cancel"));

    if (!success && creationSent) {
        // Trying again goes through the availability check again, and one reply runs one judgement.
        f.server().setReply("/sync/insertUserP.php", {200, "<r>true</r>", "text/xml"});
        QVERIFY(f.tap("btnCreate"));
        QTRY_COMPARE(f.find<QLabel>("alert")->text(), QString("Account Creation Successful!"));
        QCOMPARE(f.server().requestsTo("/sync/addUserP.php").size(), 2);
        QCOMPARE(f.server().requestsTo("/sync/insertUserP.php").size(), 2);
    }
    QVERIFY(f.tap("btnCancel"));
    QCOMPARE(f.currentClass(), QString("Forms"));
}

void AccountScreensTest::creationCarriesTheTextsEditedDuringTheCheck() {
    Fixture f;
    open(f, false);
    f.server().setReply("/sync/addUserP.php", {200, "[false]", "application/json", false, true});
    f.server().setReply("/sync/insertUserP.php", {200, "<r>true</r>", "text/xml"});
    QVERIFY(f.type("e", "ann@example.com"));
    QVERIFY(f.type("p", "pw"));
    QVERIFY(f.tap("btnCreate"));
    QVERIFY(waitForRequestTo(f, "/sync/addUserP.php"));
    QVERIFY(f.type("e", ".au"));
    QVERIFY(f.type("p", "2"));
    f.server().releaseHeld();
    QTRY_COMPARE(f.find<QLabel>("alert")->text(), QString("Account Creation Successful!"));
    const auto creation = f.server().requestsTo("/sync/insertUserP.php").value(0);
    QCOMPARE(creation.formValue("u"), QString("ann@example.com.au"));
    QCOMPARE(creation.formValue("p"), QString("pw2"));
}

void AccountScreensTest::hostileRepliesCreateNoAccount_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<MakerStandIn::Reply>("reply");
    for (const auto& [name, reply] : HostileReplies::all("[false]", R"(["no"])", "application/json"))
        QTest::addRow("check, %s", name) << "/sync/addUserP.php" << reply;
    const QByteArray created = "<?xml version=\"1.0\"?><result><created>true</created></result>";
    for (const auto& [name, reply] : HostileReplies::all(created, "<result><created>no</created></result>", "text/xml"))
        QTest::addRow("creation, %s", name) << "/sync/insertUserP.php" << reply;
}

// Only a literal answer decides: anything else says the service could not be reached, keeps both
// fields and lets the user try again.
void AccountScreensTest::hostileRepliesCreateNoAccount() {
    QFETCH(QString, path);
    QFETCH(MakerStandIn::Reply, reply);
    Fixture f;
    f.app().http().setStallTimeout(HostileReplies::stallTimeoutMs);
    open(f, false);
    f.server().setReply("/sync/addUserP.php", json("[false]"));
    f.server().setReply("/sync/insertUserP.php", {200, "<r>true</r>", "text/xml"});
    f.server().setReply(path, reply);
    QVERIFY(f.type("e", "ann@example.com"));
    QVERIFY(f.type("p", "pw"));
    QVERIFY(f.tap("btnCreate"));
    QVERIFY(waitForRequestTo(f, path));
    QTRY_COMPARE(f.find<QLabel>("alert")->text(), QString(Http::failureMessage));
    QVERIFY(!isShown(f.find("bi")));
    QCOMPARE(f.find<QLineEdit>("e")->text(), QString("ann@example.com"));
    QCOMPARE(f.find<QLineEdit>("p")->text(), QString("pw"));
    QCOMPARE(f.find<QPushButton>("btnCancel")->text(), QString("Cancel"));

    f.server().setReply("/sync/addUserP.php", json("[false]"));
    f.server().setReply("/sync/insertUserP.php", {200, "<r>true</r>", "text/xml"});
    QVERIFY(f.tap("btnCreate"));
    QTRY_COMPARE(f.find<QLabel>("alert")->text(), QString("Account Creation Successful!"));
}

void AccountScreensTest::resetSendsOnceAndEndsWithOk_data() {
    QTest::addColumn<QString>("email");
    QTest::newRow("address") << "ann+1@example.com";
    QTest::newRow("empty") << "";
}

void AccountScreensTest::resetSendsOnceAndEndsWithOk() {
    QFETCH(QString, email);
    Fixture f;
    open(f, true);
    QCOMPARE(f.title(), QString("Password Reset"));
    f.server().setReply("/sync/lostPasslP.php", {200, "whatever the host says"});
    QVERIFY(f.type("e", email));
    QVERIFY(f.tap("btnReset"));
    QTRY_COMPARE(f.find<QLabel>("alert")->text(), QString("Reset email sent, please check your email."));
    const auto requests = f.server().requestsTo("/sync/lostPasslP.php");
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests[0].method, QString("GET"));
    QCOMPARE(requests[0].query.size(), 1);
    QCOMPARE(requests[0].queryValue("email"), email);
    QVERIFY(!f.find<QPushButton>("btnReset")->isEnabled());
    QCOMPARE(f.find<QPushButton>("btnCancel")->text(), QString("OK"));
    QVERIFY(!isShown(f.find("bi")));
    QVERIFY(f.tap("btnCancel"));
    QCOMPARE(f.currentClass(), QString("Forms"));
}

void AccountScreensTest::failedResetCanBeTriedAgain_data() {
    QTest::addColumn<MakerStandIn::Reply>("reply");
    for (const auto& [name, reply] : HostileReplies::transport("ok", "text/plain"))
        QTest::newRow(name) << reply;
}

void AccountScreensTest::failedResetCanBeTriedAgain() {
    QFETCH(MakerStandIn::Reply, reply);
    Fixture f;
    f.app().http().setStallTimeout(HostileReplies::stallTimeoutMs);
    open(f, true);
    f.server().setReply("/sync/lostPasslP.php", reply);
    QVERIFY(f.type("e", "ann@example.com"));
    QVERIFY(f.tap("btnReset"));
    QTRY_COMPARE(f.find<QLabel>("alert")->text(), QString(Http::failureMessage));
    QVERIFY(!isShown(f.find("bi")));
    QCOMPARE(f.find<QLineEdit>("e")->text(), QString("ann@example.com"));
    QVERIFY(f.find<QPushButton>("btnCancel")->isEnabled());

    f.server().setReply("/sync/lostPasslP.php", {200, "ok"});
    QVERIFY(f.tap("btnReset"));
    QTRY_COMPARE(f.find<QLabel>("alert")->text(), QString("Reset email sent, please check your email."));
}

QTEST_MAIN(AccountScreensTest)
#include "tst_account_screens.moc"
