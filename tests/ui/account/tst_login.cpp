/*
 * Logs in through the three screens and checks how the reply is judged, what is remembered and
 * which screen follows. The first element of the reply's JSON array decides: false, zero or empty
 * text means an unknown e-mail, a record with exactly the typed e-mail lets the user in, another
 * record or true means a wrong password, and other content counts as a failed service. A
 * remembered account is split between row 1 of tempUser.db, which holds the e-mail, and the
 * credential store, which holds the password. Most tests go through openLogin() and login(), then
 * wait for the label or the next screen.
 */
#include "AccountTestData.h"
#include "core/account/UserStore.h"
#include "core/reports/BusinessInfoStore.h"
#include "platform/Http.h"
#include "platform/view/ViewChrome.h"
#include "support/Fixture.h"
#include "support/HostileReplies.h"
#include "ui/account/ExportLoginsPDF.h"
#include "ui/account/SendInspection.h"
#include "ui/reports/EmailInspection.h"
#include "ui/shell/Forms.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkAccessManager>

using namespace AccountTestData;

// The three login screens driven as a user does, against the stand-in's login script.
class LoginTest : public QObject {
    Q_OBJECT
private slots:
    void firstUseCopiesTemplateAndRemembersTheAccount();
    void credentialsArriveUnchanged_data();
    void credentialsArriveUnchanged();
    void repliesThatRefuseTheLogin_data();
    void repliesThatRefuseTheLogin();
    void rememberedAccountFillsTheFields();
    void clearSaveForgetsTheRememberedAccount();
    void clearSaveWithoutRowInsertsNullsThenUpdates();
    void emptyFieldsSetPromptsAndSendNothing_data();
    void emptyFieldsSetPromptsAndSendNothing();
    void replyIsJudgedAgainstTheFieldWhenItArrives();
    void failedCheckLeavesTheScreenAsItWas_data();
    void failedCheckLeavesTheScreenAsItWas();
    void serviceDownLeavesTheScreenUsable();
    void replyAfterLeavingActsOnNothing();
    void eachLoginOpensItsNextScreen_data();
    void eachLoginOpensItsNextScreen();
    void closingAnAccountScreenClosesTheLogin_data();
    void closingAnAccountScreenClosesTheLogin();
    void passwordIsMasked();
    void accountServiceOverHttps_data();
    void accountServiceOverHttps();

private:
    // With a business profile stored, the report screen stays open after the login instead of
    // opening the profile editor.
    static void storeBusinessProfile(Fixture& f) {
        QVERIFY(BusinessInfoStore(f.storage()).save({{"BusinessName", "Ann's Sweeps"}, {"Contact", "Ann"}}));
    }
    // EmailInspection stands in for all three logins in the tests that use this helper. Forms is
    // pushed first because closing the login or what follows it should land there, and the profile
    // is stored before a login can open ExportPDF.
    static void openLogin(Fixture& f) {
        f.start();
        storeBusinessProfile(f);
        f.navigator().push<Forms>();
        f.navigator().push<EmailInspection>(inspection());
        Fixture::settle();
    }
    // Clears both fields first, since a remembered account may already have filled them. It
    // returns right after the tap, so the caller has to wait for the outcome.
    static void login(Fixture& f, const QString& email, const QString& password) {
        QVERIFY(f.clearText("tiEmail"));
        QVERIFY(f.type("tiEmail", email));
        QVERIFY(f.clearText("tiPass"));
        QVERIFY(f.type("tiPass", password));
        QVERIFY(f.tap("btnLogin"));
    }
};

void LoginTest::firstUseCopiesTemplateAndRemembersTheAccount() {
    Fixture f;
    QVERIFY(!QFile::exists(f.privatePath("tempUser.db")));
    openLogin(f);
    QVERIFY(QFile::exists(f.privatePath("tempUser.db")));
    // Opening the screen creates the database from the template but adds no row; that is left to
    // the first successful login.
    QVERIFY(userRows(f).isEmpty());
    QCOMPARE(f.find<QLineEdit>("tiEmail")->text(), QString());
    QCOMPARE(f.find<QLineEdit>("tiPass")->text(), QString());
    QVERIFY(!isShown(f.find("biBusy")));

    f.server().setReply("/sync/checkLoginP.php", loginRecord("ann@example.com"));
    f.find<QCheckBox>("chkSave")->setChecked(true);
    login(f, "ann@example.com", "s3cret");
    QTRY_COMPARE(f.currentClass(), QString("ExportPDF"));

    QCOMPARE(f.current()->data().value("user").toString(), QString("ann@example.com"));
    QCOMPARE(f.current()->data().value("ins").toMap(), inspection());
    const auto rows = userRows(f);
    QCOMPARE(rows.size(), 1);
    // The account has a fixed row number, which lets later logins update it in place.
    QCOMPARE(rows[0].value("ID").toInt(), 1);
    QCOMPARE(rows[0].value("u").toString(), QString("ann@example.com"));
    QVERIFY(rows[0].value("pass").isNull());
    QCOMPARE(f.credentials.secrets.value(UserStore::passwordKey), QString("s3cret"));
    QVERIFY(!QFile(f.privatePath("tempUser.db")).readAll().contains("s3cret"));
}

void LoginTest::credentialsArriveUnchanged_data() {
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("password");
    // Unencoded, the ampersand would end the value early and the equals sign would start another
    // one.
    QTest::newRow("ampersand and equals") << "a&b=c@example.com"
                                          << "p&q=r";
    // A plus sign left unencoded is read as a blank in a form body, and a percent sign as the
    // start of an escape.
    QTest::newRow("plus and percent") << "ann+tag@example.com"
                                      << "100%+1";
    // The blank after the e-mail and those around the password must survive, so neither field may
    // be trimmed.
    QTest::newRow("blanks") << "ann smith@example.com "
                            << " pass word ";
}

void LoginTest::credentialsArriveUnchanged() {
    QFETCH(QString, email);
    QFETCH(QString, password);
    Fixture f;
    openLogin(f);
    // The reply repeats the e-mail of the row because a login succeeds when the record matches the
    // field exactly.
    f.server().setReply("/sync/checkLoginP.php", loginRecord(email));
    login(f, email, password);
    QTRY_COMPARE(f.currentClass(), QString("ExportPDF"));
    const auto request = f.server().requestsTo("/sync/checkLoginP.php").value(0);
    QCOMPARE(request.method, QString("POST"));
    QCOMPARE(request.formValue("u"), email);
    QCOMPARE(request.formValue("p"), password);
    QCOMPARE(f.current()->data().value("user").toString(), email);
}

void LoginTest::repliesThatRefuseTheLogin_data() {
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("message");
    QTest::newRow("false") << QByteArray("[false]") << "Wrong Email!";
    QTest::newRow("zero") << QByteArray("[0]") << "Wrong Email!";
    QTest::newRow("empty text") << QByteArray("[\"\"]") << "Wrong Email!";
    QTest::newRow("e-mail in other capitals") << QByteArray(R"([{"email":"ann@example.com"}])") << "Wrong password!";
    QTest::newRow("other account") << QByteArray(R"([{"email":"bob@example.com"}])") << "Wrong password!";
    QTest::newRow("record without email") << QByteArray(R"([{"id":1}])") << "Wrong password!";
    // True is not a record, yet it is not empty either, so it falls on the password side.
    QTest::newRow("true") << QByteArray("[true]") << "Wrong password!";
}

void LoginTest::repliesThatRefuseTheLogin() {
    QFETCH(QByteArray, reply);
    QFETCH(QString, message);
    Fixture f;
    openLogin(f);
    f.server().setReply("/sync/checkLoginP.php", json(reply));
    login(f, "Ann@example.com", "pw");
    QTRY_COMPARE(f.find<QLabel>("lblAlert")->text(), message);
    QCOMPARE(f.currentClass(), QString("EmailInspection"));
    QVERIFY(!isShown(f.find("biBusy")));
    QCOMPARE(f.find<QLineEdit>("tiEmail")->text(), QString("Ann@example.com"));
    QCOMPARE(f.find<QLineEdit>("tiPass")->text(), QString("pw"));
    // A refused login must leave no trace in either place where an account is remembered.
    QVERIFY(userRows(f).isEmpty());
    QVERIFY(f.credentials.secrets.isEmpty());
}

void LoginTest::rememberedAccountFillsTheFields() {
    Fixture f;
    // Builds the state of an earlier visit by hand before the app starts. Opening the login must
    // then keep this file and not copy the template over it.
    f.storage().copyTemplate("tempUser.db");
    QVERIFY(Database(f.privatePath("tempUser.db"))
                .exec("INSERT INTO user (ID, u, pass) VALUES (1, 'ann@example.com', NULL)"));
    f.credentials.secrets.insert(UserStore::passwordKey, "kept pw");
    openLogin(f);
    // The password comes from the credential store and may arrive after the e-mail, so it is the
    // one to wait for.
    QTRY_COMPARE(f.find<QLineEdit>("tiPass")->text(), QString("kept pw"));
    QCOMPARE(f.find<QLineEdit>("tiEmail")->text(), QString("ann@example.com"));

    // The login updates row 1 rather than adding a row.
    f.server().setReply("/sync/checkLoginP.php", loginRecord("ann@example.com"));
    QVERIFY(f.tap("btnLogin"));
    QTRY_COMPARE(f.currentClass(), QString("ExportPDF"));
    QCOMPARE(userRows(f).size(), 1);
}

void LoginTest::clearSaveForgetsTheRememberedAccount() {
    Fixture f;
    f.storage().copyTemplate("tempUser.db");
    // This row also has text in its pass column. The field is still filled with the password from
    // the credential store, and the login below sets the column to NULL.
    QVERIFY(Database(f.privatePath("tempUser.db"))
                .exec("INSERT INTO user (ID, u, pass) VALUES (1, 'ann@example.com', 'old clear text')"));
    f.credentials.secrets.insert(UserStore::passwordKey, "kept pw");
    openLogin(f);
    QTRY_COMPARE(f.find<QLineEdit>("tiPass")->text(), QString("kept pw"));
    f.find<QCheckBox>("chkSave")->setChecked(false);
    f.server().setReply("/sync/checkLoginP.php", loginRecord("ann@example.com"));
    QVERIFY(f.tap("btnLogin"));
    QTRY_COMPARE(f.currentClass(), QString("ExportPDF"));
    // Gives the removal from the credential store time to finish before the result is checked.
    Fixture::settle();
    const auto rows = userRows(f);
    // Forgetting empties the row and does not delete it, so the next login finds it again.
    QCOMPARE(rows.size(), 1);
    QVERIFY(rows[0].value("u").isNull());
    QVERIFY(rows[0].value("pass").isNull());
    QVERIFY(f.credentials.secrets.isEmpty());
}

// Follows one row through two logins: the first, with the box cleared, inserts it with NULLs, and
// the second, with the box set, fills in the e-mail. The second uses another login screen, which
// shows that the screens share the row and the stored password.
void LoginTest::clearSaveWithoutRowInsertsNullsThenUpdates() {
    Fixture f;
    openLogin(f);
    f.find<QCheckBox>("chkSave")->setChecked(false);
    f.server().setReply("/sync/checkLoginP.php", loginRecord("ann@example.com"));
    login(f, "ann@example.com", "pw");
    QTRY_COMPARE(f.currentClass(), QString("ExportPDF"));
    auto rows = userRows(f);
    QCOMPARE(rows.size(), 1);
    QVERIFY(rows[0].value("u").isNull());

    // Back on the inspection side, the next visit finds both fields empty and updates that row.
    f.navigator().pop();
    Fixture::settle();
    QCOMPARE(f.currentClass(), QString("Forms"));
    f.navigator().push<SendInspection>(inspection());
    Fixture::settle();
    QCOMPARE(f.find<QLineEdit>("tiEmail")->text(), QString());
    QCOMPARE(f.find<QLineEdit>("tiPass")->text(), QString());
    // A row without an e-mail records that the user did not want to be remembered, so the box
    // opens cleared.
    QVERIFY(!f.find<QCheckBox>("chkSave")->isChecked());
    f.find<QCheckBox>("chkSave")->setChecked(true);
    login(f, "ann@example.com", "pw2");
    QTRY_COMPARE(f.currentClass(), QString("sendMyInspection"));
    rows = userRows(f);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows[0].value("u").toString(), QString("ann@example.com"));
    QVERIFY(rows[0].value("pass").isNull());
    QCOMPARE(f.credentials.secrets.value(UserStore::passwordKey), QString("pw2"));
}

// The prompts depend on each field by itself: with an e-mail and no password, tiEmail keeps an
// empty placeholder while tiPass asks for the password.
void LoginTest::emptyFieldsSetPromptsAndSendNothing_data() {
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("password");
    QTest::newRow("both empty") << ""
                                << "";
    QTest::newRow("no password") << "ann@example.com"
                                 << "";
    QTest::newRow("no email") << ""
                              << "pw";
}

void LoginTest::emptyFieldsSetPromptsAndSendNothing() {
    QFETCH(QString, email);
    QFETCH(QString, password);
    Fixture f;
    openLogin(f);
    // A marker text: the prompts belong in the placeholders, so the label must come through
    // unchanged.
    f.find<QLabel>("lblAlert")->setText("earlier");
    login(f, email, password);
    // Gives a request that should not exist time to reach the server before the list is checked
    // for being empty.
    Fixture::settle(50);
    QVERIFY(f.server().requestsTo("/sync/checkLoginP.php").isEmpty());
    QCOMPARE(f.find<QLineEdit>("tiEmail")->placeholderText(),
             email.isEmpty() ? QString("Enter your email") : QString());
    QCOMPARE(f.find<QLineEdit>("tiPass")->placeholderText(),
             password.isEmpty() ? QString("Enter your Password") : QString());
    QCOMPARE(f.find<QLabel>("lblAlert")->text(), QString("earlier"));
    QVERIFY(!isShown(f.find("biBusy")));
}

// The held reply matches the e-mail that was sent, but the field has changed by the time it
// arrives. The comparison uses the field's current text, so the login is refused although the sent
// values were right.
void LoginTest::replyIsJudgedAgainstTheFieldWhenItArrives() {
    Fixture f;
    openLogin(f);
    auto reply = loginRecord("ann@example.com");
    reply.hold = true;
    f.server().setReply("/sync/checkLoginP.php", reply);
    login(f, "ann@example.com", "pw");
    QVERIFY(waitForRequestTo(f, "/sync/checkLoginP.php"));
    // The reply is still held, so this is the moment when the busy sign must be visible.
    QVERIFY(isShown(f.find("biBusy")));
    QVERIFY(f.type("tiEmail", "x"));
    f.server().releaseHeld();
    QTRY_COMPARE(f.find<QLabel>("lblAlert")->text(), QString("Wrong password!"));
    QCOMPARE(f.currentClass(), QString("EmailInspection"));
}

// Collects replies that must not count as a verdict. The second body passed to HostileReplies is
// the same record without its array. The rows added at the end are well-formed JSON with an
// unusable first element, or none: [0] means an unknown e-mail, but [2] is treated as a failure.
void LoginTest::failedCheckLeavesTheScreenAsItWas_data() {
    QTest::addColumn<MakerStandIn::Reply>("reply");
    const auto rows =
        HostileReplies::all(loginRecord("ann@example.com").body, R"({"email":"ann@example.com"})", "application/json");
    for (const auto& [name, reply] : rows)
        QTest::newRow(name) << reply;
    QTest::newRow("null first element") << json("[null]");
    QTest::newRow("empty array") << json("[]");
    QTest::newRow("number") << json("[2]");
    QTest::newRow("text") << json("[\"no\"]");
}

// No answer, or one that is not a login reply, is never taken for a verdict: the screen says the
// service could not be reached, keeps what was typed, and a second try goes through.
void LoginTest::failedCheckLeavesTheScreenAsItWas() {
    QFETCH(MakerStandIn::Reply, reply);
    Fixture f;
    // Makes a reply that stops coming fail within the time that the checks below wait.
    f.app().http().setStallTimeout(HostileReplies::stallTimeoutMs);
    openLogin(f);
    f.server().setReply("/sync/checkLoginP.php", reply);
    login(f, "ann@example.com", "pw");
    QVERIFY(waitForRequestTo(f, "/sync/checkLoginP.php"));
    QTRY_COMPARE(f.find<QLabel>("lblAlert")->text(), QString(Http::failureMessage));
    QCOMPARE(f.currentClass(), QString("EmailInspection"));
    QVERIFY(!isShown(f.find("biBusy")));
    QCOMPARE(f.find<QLineEdit>("tiEmail")->text(), QString("ann@example.com"));
    QCOMPARE(f.find<QLineEdit>("tiPass")->text(), QString("pw"));
    QVERIFY(userRows(f).isEmpty());

    // The second try taps the button without typing, so it also proves that the kept fields can be
    // sent again.
    f.server().setReply("/sync/checkLoginP.php", loginRecord("ann@example.com"));
    QVERIFY(f.tap("btnLogin"));
    QTRY_COMPARE(f.currentClass(), QString("ExportPDF"));
}

void LoginTest::serviceDownLeavesTheScreenUsable() {
    Fixture f;
    openLogin(f);
    // Closed after the screen has opened, so it is the login request itself that finds nobody
    // listening.
    f.server().close();
    login(f, "ann@example.com", "pw");
    QTRY_COMPARE(f.find<QLabel>("lblAlert")->text(), QString(Http::failureMessage));
    QVERIFY(!isShown(f.find("biBusy")));
    QVERIFY(f.tap("btnCancel"));
    QCOMPARE(f.currentClass(), QString("Forms"));
}

void LoginTest::replyAfterLeavingActsOnNothing() {
    Fixture f;
    openLogin(f);
    auto reply = loginRecord("ann@example.com");
    reply.hold = true;
    f.server().setReply("/sync/checkLoginP.php", reply);
    login(f, "ann@example.com", "pw");
    QVERIFY(waitForRequestTo(f, "/sync/checkLoginP.php"));
    // Leaves while the request is still waiting for its reply, so the answer arrives for a screen
    // that is already closed.
    f.pressBack();
    QCOMPARE(f.currentClass(), QString("Forms"));
    f.server().releaseHeld();
    // Time for the late reply to do harm: it must not open a screen, add a row or store the
    // password.
    Fixture::settle(100);
    QCOMPARE(f.currentClass(), QString("Forms"));
    QVERIFY(userRows(f).isEmpty());
    QVERIFY(f.credentials.secrets.isEmpty());
}

// The next screens do not agree on field names: ExportPDF gets the e-mail as user, the other two
// as email. The passed item is the inspection or, for a saved report, the path of its file.
void LoginTest::eachLoginOpensItsNextScreen_data() {
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("next");
    QTest::addColumn<QString>("emailField");
    QTest::addColumn<QString>("passedField");
    QTest::newRow("upload") << "SendInspection"
                            << "sendMyInspection"
                            << "email"
                            << "ins";
    QTest::newRow("new report") << "EmailInspection"
                                << "ExportPDF"
                                << "user"
                                << "ins";
    QTest::newRow("saved report") << "ExportLoginsPDF"
                                  << "EmailMyInspectionPDF"
                                  << "email"
                                  << "file";
}

void LoginTest::eachLoginOpensItsNextScreen() {
    QFETCH(QString, login);
    QFETCH(QString, next);
    QFETCH(QString, emailField);
    QFETCH(QString, passedField);
    Fixture f;
    f.start();
    storeBusinessProfile(f);
    f.navigator().push<Forms>();
    // No such file is needed, because the login hands the path on as text and the test checks just
    // that.
    const Record savedReport{{"file", "/nowhere/NotChecked.pdf"}};
    if (login == "SendInspection")
        f.navigator().push<SendInspection>(inspection());
    else if (login == "EmailInspection")
        f.navigator().push<EmailInspection>(inspection());
    else
        f.navigator().push<ExportLoginsPDF>(savedReport);
    Fixture::settle();
    QCOMPARE(f.title(), QString("Export Inspection"));
    QVERIFY(!f.current()->chrome()->hasViewMenu());
    QVERIFY(!f.find("button1") && !f.find("visitus"));

    f.server().setReply("/sync/checkLoginP.php", loginRecord("ann@example.com"));
    // The class name is needed because the local variable login, fetched from the row, hides the
    // method.
    LoginTest::login(f, "ann@example.com", "pw");
    QTRY_COMPARE(f.currentClass(), next);
    QCOMPARE(f.current()->data().value(emailField).toString(), QString("ann@example.com"));
    const QVariant passed = f.current()->data().value(passedField);
    // An inspection is compared as a map and a report path as text, so the kind of value follows
    // from the field's name.
    if (passedField == "ins")
        QCOMPARE(passed.toMap(), inspection());
    else
        QCOMPARE(passed.toString(), savedReport.value("file").toString());

    // Closing the next screen closes the login too.
    f.pressBack();
    QCOMPARE(f.currentClass(), QString("Forms"));
}

void LoginTest::closingAnAccountScreenClosesTheLogin_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("screen");
    QTest::newRow("create account") << "btnCreate"
                                    << "createAccount";
    QTest::newRow("password reset") << "btnForgot"
                                    << "EmailReminder";
}

// Tries both ways out, each on a fresh fixture because the first one closes the login. Cancel and
// the back key must both end at Forms, not at the login in between.
void LoginTest::closingAnAccountScreenClosesTheLogin() {
    QFETCH(QString, button);
    QFETCH(QString, screen);
    for (const bool byBackKey : {false, true}) {
        Fixture f;
        openLogin(f);
        QVERIFY(f.tap(button));
        QCOMPARE(f.currentClass(), screen);
        // The account screen starts with no data: the login hands nothing over to it.
        QCOMPARE(f.current()->data(), Record());
        if (byBackKey)
            f.pressBack();
        else
            QVERIFY(f.tap("btnCancel"));
        QCOMPARE(f.currentClass(), QString("Forms"));
    }
}

void LoginTest::passwordIsMasked() {
    Fixture f;
    openLogin(f);
    QCOMPARE(f.find<QLineEdit>("tiPass")->echoMode(), QLineEdit::Password);
}

void LoginTest::accountServiceOverHttps_data() {
    QTest::addColumn<bool>("trusted");
    QTest::newRow("stand-in's authority trusted") << true;
    QTest::newRow("certificate from an unknown authority") << false;
}

// Runs the account service on its own TLS server, apart from the fixture's plain one, and repeats
// one login with and without trust in its authority.
void LoginTest::accountServiceOverHttps() {
    QFETCH(bool, trusted);
    const QString tls = QStringLiteral(FLUMORA_TEST_TLS_DIR);
    // Declared before the fixture, so the server is still there while the app shuts down.
    MakerStandIn accounts;
    QVERIFY(accounts.listenTls(tls + "/server.pem", tls + "/server.key"));
    accounts.setReply("/sync/checkLoginP.php", loginRecord("ann@example.com"));
    Fixture::Options options;
    // The address goes into the options before the fixture is built from them.
    options.settings.insert("accountServiceUrl", accounts.baseUrl());
    Fixture f(options);
    if (trusted)
        f.app().http().addTrustedAuthorities(QSslCertificate::fromPath(tls + "/ca.pem"));
    openLogin(f);
    login(f, "ann@example.com", "pw");
    if (trusted) {
        QTRY_COMPARE(f.currentClass(), QString("ExportPDF"));
        QCOMPARE(accounts.requestsTo("/sync/checkLoginP.php").value(0).formValue("p"), QString("pw"));
    } else {
        QTRY_COMPARE(f.find<QLabel>("lblAlert")->text(), QString(Http::failureMessage));
        QCOMPARE(f.currentClass(), QString("EmailInspection"));
        QVERIFY(!isShown(f.find("biBusy")));
        // An untrusted certificate ends the connection before the form is sent, so neither e-mail
        // nor password reaches the server.
        QVERIFY(accounts.requestsTo("/sync/checkLoginP.php").isEmpty());
    }
    // Drops the connections kept open for reuse while the app and the server both still exist.
    f.app().http().manager()->clearConnectionCache();
}

// The moc include has to follow because a class with Q_OBJECT is defined in this source file and
// not in a header.
QTEST_MAIN(LoginTest)
#include "tst_login.moc"
