#include "platform/SystemServices.h"

#include <QTest>

class SystemServicesTest : public QObject {
    Q_OBJECT
private slots:
    void interfacesAreNamedByKind_data();
    void interfacesAreNamedByKind();
};

void SystemServicesTest::interfacesAreNamedByKind_data() {
    QTest::addColumn<QString>("systemName");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("deviceName");
    QTest::newRow("wifi by type") << "wlp2s0" << int(QNetworkInterface::Wifi) << "WIFI";
    QTest::newRow("wlan reported as ethernet") << "wlan0" << int(QNetworkInterface::Ethernet) << "WIFI";
    QTest::newRow("cellular rmnet") << "rmnet_data0" << int(QNetworkInterface::Unknown) << "MOBILE";
    QTest::newRow("ppp") << "ppp0" << int(QNetworkInterface::Ppp) << "MOBILE";
    QTest::newRow("wired keeps its name") << "eth0" << int(QNetworkInterface::Ethernet) << "eth0";
    QTest::newRow("loopback keeps its name") << "lo" << int(QNetworkInterface::Loopback) << "lo";
}

void SystemServicesTest::interfacesAreNamedByKind() {
    QFETCH(QString, systemName);
    QFETCH(int, type);
    QFETCH(QString, deviceName);
    QCOMPARE(SystemNetworkInterfaces::deviceName(systemName, QNetworkInterface::InterfaceType(type)), deviceName);
}

QTEST_MAIN(SystemServicesTest)
#include "tst_system_services.moc"
