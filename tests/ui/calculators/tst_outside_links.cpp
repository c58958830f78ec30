/*
 * Checks three screens whose button leads to an outside web page, each once with an address in the
 * settings and once without. The data rows name the screen, its button, the setting and the
 * expected message; the test builds the app with that setting, taps the button, and then looks at
 * what the fixture's launcher was asked to open and at the Toasts on the screen.
 */
#include "platform/controls/Toast.h"
#include "support/Fixture.h"
#include "ui/calculators/SingleMultiSelector.h"
#include "ui/calculators/exhaustoDesc.h"
#include "ui/references/fuelBTUs.h"

#include <QLabel>
#include <QPushButton>

// The buttons that open outside web pages: always enabled; with an address they hand it to the
// browser, without one a tap says so in a Toast and the screen stays.
class tst_outside_links : public QObject {
    Q_OBJECT
private slots:
    void links_data();
    void links();
};

void tst_outside_links::links_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("message");
    // Each entry holds the screen class, the button id, the settings key and the message expected
    // when that key is empty.
    const QList<QStringList> links{
        {"SingleMultiSelector", "button2", "sizingHandbookUrl",
         "No web address is set for the sizing handbook in this app."},
        {"exhaustoDesc", "btnOnline", "fanSizingUrl", "No web address is set for the online fan sizer in this app."},
        {"fuelBTUs", "button2", "fuelStatsUrl", "No web address is set for the fuel statistics in this app."},
    };
    for (const QStringList& link : links) {
        QTest::addRow("%s, set", qPrintable(link[0]))
            << link[0] << link[1] << link[2] << QStringLiteral("https://outside.example/page") << QString();
        QTest::addRow("%s, not set", qPrintable(link[0])) << link[0] << link[1] << link[2] << QString() << link[3];
    }
}

void tst_outside_links::links() {
    QFETCH(QString, screen);
    QFETCH(QString, button);
    QFETCH(QString, setting);
    QFETCH(QString, address);
    QFETCH(QString, message);
    Fixture::Options options;
    // Settings go in before the Fixture is constructed from the options. The unset case passes an
    // empty string under the key.
    options.settings.insert(setting, address);
    Fixture f(options);
    f.start();
    if (screen == "SingleMultiSelector")
        f.navigator().push<SingleMultiSelector>();
    else if (screen == "exhaustoDesc")
        f.navigator().push<exhaustoDesc>();
    else
        f.navigator().push<fuelBTUs>();
    Fixture::settle();
    auto* link = f.find<QPushButton>(button);
    QVERIFY(link);
    QVERIFY(link->isEnabled());
    FLUMORA_TAP(f, button);
    QCOMPARE(f.currentClass(), screen);
    QStringList toasts;
    for (auto* toast : f.current()->findChildren<Toast*>())
        toasts << toast->findChild<QLabel*>(QStringLiteral("toastText"))->text();
    if (address.isEmpty()) {
        QVERIFY(f.launcher.opened.isEmpty());
        QCOMPARE(toasts, QStringList{message});
    } else {
        // Comparing the whole list also shows that one tap opens the page only once.
        QCOMPARE(f.launcher.opened, QList<QUrl>{QUrl(address)});
        QVERIFY(toasts.isEmpty());
    }
}

QTEST_MAIN(tst_outside_links)
#include "tst_outside_links.moc"
