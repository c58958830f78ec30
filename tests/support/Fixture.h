#pragma once

#include "app/Flumora.h"
#include "platform/view/View.h"
#include "support/Fakes.h"
#include "support/MakerStandIn.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

// One Flumora on temporary roots: the install folder that the build laid out, empty private
// storage and an empty shared document area, fake device services and the maker stand-in on
// 127.0.0.1 (every maker base address points at it unless a test says otherwise).
class Fixture {
public:
    struct Options {
        bool startServer = true;
        // Extra or replaced settings, applied after the stand-in's addresses.
        QMap<QString, QString> settings;
    };

    Fixture();
    explicit Fixture(const Options& options);
    ~Fixture();

    Flumora& app() { return *m_app; }
    Navigator& navigator() { return m_app->navigator(); }
    const Storage& storage() { return m_app->storage(); }
    MakerStandIn& server() { return m_server; }

    FakeLauncher launcher;
    FakeClock clock;
    FakeRandomSource random;
    FakeNetworkInterfaces network;
    FakeMediaPicker mediaPicker;
    MemoryCredentialStore credentials;

    // Shows the window with the main menu as the first screen.
    void start();
    // Lets queued events run (deferred deletions, timers due now, network I/O).
    static void settle(int ms = 0);

    View* current();
    QString currentClass();
    QString title();
    int depth();
    // Whether the current screen shows on white rather than the usual screen colour.
    bool onWhite();

    // A control of the current screen (or its view menu) by object name, or nullptr.
    template <class T = QWidget> T* find(const QString& id) {
        View* view = current();
        return view ? findIn<T>(view, id) : nullptr;
    }
    // Taps the control as a finger does; false when there is no such visible, enabled control.
    [[nodiscard]] bool tap(const QString& id);
    // Types into a text input key by key, each keystroke a user edit; "\n" is the Return key.
    [[nodiscard]] bool type(const QString& id, const QString& text);
    // Selects all of a text input's text and deletes it, as a user does.
    [[nodiscard]] bool clearText(const QString& id);
    // Taps row `index` of the list control `listId` (an ItemList or any QListWidget).
    [[nodiscard]] bool tapRow(const QString& listId, int index);
    // Opens the drop-down list `dropDownId` and picks its row `index`, as a finger does.
    [[nodiscard]] bool pickRow(const QString& dropDownId, int index);
    void pressBack();
    void pressMenu();
    // Opens the view menu with the menu key and chooses the item; false when it is not there.
    [[nodiscard]] bool chooseMenuItem(const QString& itemId);
    // Object names (or class names) of the current screen's elements, in list order.
    QStringList elementNames();
    // The texts of the Toasts the current screen shows.
    QStringList toasts();

    // Paths below the roots.
    QString privatePath(const QString& rel = {}) { return storage().path(Storage::Root::Private, rel); }
    QString sharedPath(const QString& rel = {}) { return storage().path(Storage::Root::Shared, rel); }
    QString installPath(const QString& rel = {}) { return storage().path(Storage::Root::Install, rel); }

private:
    template <class T> static T* findIn(View* root, const QString& id) { return root->findChild<T*>(id); }

    QTemporaryDir m_dir;
    MakerStandIn m_server;
    std::unique_ptr<Flumora> m_app;
};

// A step of a helper that returns a value, where QVERIFY cannot return: a step that fails fails the
// running test function, which goes on to its next check.
#define FLUMORA_CHECK(statement) QTest::qVerify(static_cast<bool>(statement), #statement, "", __FILE__, __LINE__)

// Fails the running test function when the condition does not hold.
#define FLUMORA_TAP(fixture, id) QVERIFY2((fixture).tap(id), qPrintable(QStringLiteral("cannot tap ") + (id)))
