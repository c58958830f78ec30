/*
 * Swaps the fixture's credential store for SystemCredentialStore and drives two logins through it:
 * one that remembers the password and one that forgets it. After each, the entry is read back
 * directly from the store, apart from what the screen shows. It needs a desktop session with a
 * working secret service. Store operations finish later than the screen change, hence the long
 * waits.
 */
#include "AccountTestData.h"
#include "core/account/UserStore.h"
#include "platform/controls/SystemCredentialStore.h"
#include "support/Fixture.h"
#include "ui/account/SendInspection.h"
#include "ui/shell/Forms.h"

#include <QCheckBox>
#include <QLineEdit>

using namespace AccountTestData;

// A login remembers its password in the desktop's real secret service, and the next login screen
// fills it in from there; tempUser.db never holds it.
class KeyringTest : public QObject {
    Q_OBJECT
private slots:
    void rememberedPasswordLivesInTheKeyring();

private:
    // Turns the store's callback into a plain return value by running the event loop until the
    // answer comes or ten seconds pass. A timeout or a failed read reports found as false.
    static QString readSecret(CredentialStore& store, bool* found) {
        QString secret;
        bool done = false;
        QObject context;
        store.read(UserStore::passwordKey, &context, [&](bool ok, const QString& s) {
            *found = ok;
            secret = s;
            done = true;
        });
        if (!QTest::qWaitFor([&] { return done; }, 10000))
            *found = false;
        return secret;
    }
};

void KeyringTest::rememberedPasswordLivesInTheKeyring() {
    // Declared outside the block so that it outlives the fixture, whose services point to it.
    SystemCredentialStore keyring;
    {
        Fixture f;
        f.app().services().credentials = &keyring;
        f.start();
        f.navigator().push<Forms>();
        f.navigator().push<SendInspection>(inspection());
        Fixture::settle();
        f.server().setReply("/sync/checkLoginP.php", loginRecord("ann@example.com"));
        f.find<QCheckBox>("chkSave")->setChecked(true);
        QVERIFY(f.type("tiEmail", "ann@example.com"));
        QVERIFY(f.type("tiPass", "key ring & pass+word"));
        QVERIFY(f.tap("btnLogin"));
        QTRY_COMPARE(f.currentClass(), QString("sendMyInspection"));
        bool found = false;
        // Polled because the upload screen can open before the password is written.
        QTRY_COMPARE_WITH_TIMEOUT(readSecret(keyring, &found), QString("key ring & pass+word"), 10000);
        QVERIFY(found);
        QVERIFY(userRows(f).value(0).value("pass").isNull());

        // The next visit fills the password in from the keyring.
        f.pressBack();
        QCOMPARE(f.currentClass(), QString("Forms"));
        f.navigator().push<SendInspection>(inspection());
        Fixture::settle();
        QTRY_COMPARE_WITH_TIMEOUT(f.find<QLineEdit>("tiPass")->text(), QString("key ring & pass+word"), 10000);

        // Forgetting the account removes the keyring entry.
        f.find<QCheckBox>("chkSave")->setChecked(false);
        // The entry is removed by this login, not by clearing the box. The fields still hold what
        // the screen filled in.
        QVERIFY(f.tap("btnLogin"));
        QTRY_COMPARE(f.currentClass(), QString("sendMyInspection"));
        // The comma makes the read set found before it is tested, and the extra parentheses keep
        // the macro from taking the comma as an argument separator.
        QTRY_VERIFY_WITH_TIMEOUT((readSecret(keyring, &found), !found), 10000);
        f.app().services().credentials = &f.credentials;
    }
}

QTEST_MAIN(KeyringTest)
#include "tst_keyring.moc"
