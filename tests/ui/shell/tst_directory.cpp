#include "support/Fixture.h"
#include "ui/shell/NumberDetails.h"
#include "ui/shell/PhoneLinkIR.h"
#include "ui/shell/phoneAndLinks.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

using Interfaces = QList<NetworkInterfaceInfo>;
Q_DECLARE_METATYPE(Interfaces)

namespace {
Record entryWithPhone(const QString& phone) {
    return {{"name", "Test Guild"},
            {"about", "A body for the test."},
            {"phone", phone},
            {"website", "https://guild.example/"}};
}

QPushButton* button(Fixture& f, const char* id) {
    return f.find<QPushButton>(QString::fromLatin1(id));
}
} // namespace

class DirectoryTest : public QObject {
    Q_OBJECT
private slots:
    void entryOpensItsDetailsAndComesBackUnselected();
    void detailButtonsHandTheEntryToTheDevice();
    void telLinkCarriesTheNumberAsStored_data();
    void telLinkCarriesTheNumberAsStored();
    void entryWithoutNumberHasNothingToCall();
    void webButtonFollowsTheNetworkInterfaces_data();
    void webButtonFollowsTheNetworkInterfaces();
    void makerButtonsUseTheSettingsWithoutAConnection();
    void everyEntryHasANameAndAFullWebAddress();
};

void DirectoryTest::entryOpensItsDetailsAndComesBackUnselected() {
    Fixture f;
    f.start();
    FLUMORA_TAP(f, "btnPhones");
    QCOMPARE(f.currentClass(), QStringLiteral("phoneAndLinks"));
    auto* list = f.find<QListWidget>("myList");
    QVERIFY(list);
    QCOMPARE(list->count(), int(phoneAndLinks::entries().size()));
    QCOMPARE(list->itemWidget(list->item(1))->height(), PhoneLinkIR::rowHeight);
    QCOMPARE(list->visualItemRect(list->item(1)).height(), PhoneLinkIR::rowHeight);
    QCOMPARE(list->itemWidget(list->item(1))->findChild<QLabel*>("lblPhone")->text(), QStringLiteral("317-837-1500"));

    QVERIFY(f.tapRow("myList", 1));
    QCOMPARE(f.currentClass(), QStringLiteral("NumberDetails"));
    QCOMPARE(f.title(), QStringLiteral("Chimney Professionals Directory"));
    QCOMPARE(f.depth(), 3);
    QCOMPARE(f.find<QLabel>("lblName")->text(), QStringLiteral("National Chimney Sweep Guild (NCSG)"));
    QVERIFY(!f.find<QLabel>("lblDetails")->text().isEmpty());

    f.pressBack();
    QCOMPARE(f.currentClass(), QStringLiteral("phoneAndLinks"));
    QCOMPARE(f.find<QListWidget>("myList")->currentRow(), -1);
    QVERIFY(f.tapRow("myList", 1));
    QCOMPARE(f.currentClass(), QStringLiteral("NumberDetails"));
}

void DirectoryTest::detailButtonsHandTheEntryToTheDevice() {
    Fixture f;
    f.start();
    f.network.list = {{"WIFI", true}};
    f.navigator().push<NumberDetails>(entryWithPhone("317-837-1500"));
    Fixture::settle();
    FLUMORA_TAP(f, "btnPhone");
    FLUMORA_TAP(f, "webBtn");
    QCOMPARE(f.launcher.opened, QList<QUrl>({QUrl("tel:317-837-1500"), QUrl("https://guild.example/")}));
    // The app loads nothing itself: the main menu's ping is all the stand-in saw.
    Fixture::settle(100);
    for (const MakerStandIn::Request& request : f.server().requests())
        QCOMPARE(request.queryValue("page"), QStringLiteral("Home"));
}

void DirectoryTest::telLinkCarriesTheNumberAsStored_data() {
    QTest::addColumn<QString>("phone");
    QTest::newRow("dashes") << "800-638-2772";
    QTest::newRow("blanks") << "1 800 638 2772";
    QTest::newRow("brackets") << "(317) 837-1500";
    QTest::newRow("extension mark") << "317-837-1500 #12";
}

void DirectoryTest::telLinkCarriesTheNumberAsStored() {
    QFETCH(QString, phone);
    Fixture f;
    f.start();
    f.navigator().push<NumberDetails>(entryWithPhone(phone));
    Fixture::settle();
    FLUMORA_TAP(f, "btnPhone");
    QCOMPARE(f.launcher.opened.size(), 1);
    const QUrl link = f.launcher.opened.first();
    QCOMPARE(link.scheme(), QStringLiteral("tel"));
    QCOMPARE(link.path(QUrl::FullyDecoded), phone);
    QVERIFY(!link.hasFragment());
}

void DirectoryTest::entryWithoutNumberHasNothingToCall() {
    Fixture f;
    f.start();
    f.navigator().push<NumberDetails>(entryWithPhone(""));
    Fixture::settle();
    QVERIFY(!button(f, "btnPhone")->isEnabled());
    QVERIFY(!f.tap("btnPhone"));
    QVERIFY(f.launcher.opened.isEmpty());
}

void DirectoryTest::webButtonFollowsTheNetworkInterfaces_data() {
    QTest::addColumn<Interfaces>("interfaces");
    QTest::addColumn<bool>("webEnabled");
    QTest::newRow("none listed keeps the button as built") << Interfaces{} << true;
    QTest::newRow("airplane mode") << Interfaces{{"wifi", false}, {"mobile", false}} << false;
    QTest::newRow("wifi in capitals") << Interfaces{{"WIFI", true}} << true;
    QTest::newRow("wifi in mixed case") << Interfaces{{"WiFi", true}} << true;
    QTest::newRow("active wifi after an inactive one") << Interfaces{{"mobile", false}, {"wifi", true}} << true;
    QTest::newRow("mobile") << Interfaces{{"Mobile", true}} << true;
    QTest::newRow("other names do not count") << Interfaces{{"lo", true}, {"wlan0", true}} << false;
    QTest::newRow("inactive after an active one") << Interfaces{{"wifi", true}, {"mobile", false}} << true;
}

void DirectoryTest::webButtonFollowsTheNetworkInterfaces() {
    QFETCH(Interfaces, interfaces);
    QFETCH(bool, webEnabled);
    Fixture f;
    f.start();
    f.network.list = interfaces;
    f.navigator().push<NumberDetails>(entryWithPhone("800-638-2772"));
    Fixture::settle();
    QCOMPARE(button(f, "webBtn")->isEnabled(), webEnabled);
    QVERIFY(button(f, "btnPhone")->isEnabled());
    // The check runs only when the screen is created.
    f.network.list = {{"wifi", !webEnabled}};
    Fixture::settle();
    QCOMPARE(button(f, "webBtn")->isEnabled(), webEnabled);
}

void DirectoryTest::makerButtonsUseTheSettingsWithoutAConnection() {
    Fixture f;
    f.start();
    f.network.list = {{"wifi", false}};
    FLUMORA_TAP(f, "btnPhones");
    FLUMORA_TAP(f, "button3");
    FLUMORA_TAP(f, "button2");
    QCOMPARE(f.launcher.opened, QList<QUrl>({QUrl("tel:18005550100"), QUrl("http://maker.example/")}));
    QCOMPARE(f.currentClass(), QStringLiteral("phoneAndLinks"));
}

void DirectoryTest::everyEntryHasANameAndAFullWebAddress() {
    for (const Record& entry : phoneAndLinks::entries()) {
        QVERIFY(!entry.value("name").toString().isEmpty());
        QVERIFY(!entry.value("about").toString().isEmpty());
        const QUrl site(entry.value("website").toString(), QUrl::StrictMode);
        QVERIFY2(site.isValid() && site.scheme() == "https" && !site.host().isEmpty(),
                 qPrintable(entry.value("website").toString()));
    }
}

QTEST_MAIN(DirectoryTest)
#include "tst_directory.moc"
