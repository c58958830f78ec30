#include "platform/SystemServices.h"
#include "platform/controls/LoadedModule.h"
#include "platform/controls/SystemMediaPicker.h"

#include <QTest>

class SystemServicesTest : public QObject {
    Q_OBJECT
private slots:
    void interfacesAreNamedByKind_data();
    void interfacesAreNamedByKind();
    void cameraAndKeyringModulesLoadWhenFirstUsed_data();
    void cameraAndKeyringModulesLoadWhenFirstUsed();
    void missingModuleGivesNoFunction();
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

void SystemServicesTest::cameraAndKeyringModulesLoadWhenFirstUsed_data() {
    QTest::addColumn<QByteArray>("module");
    QTest::addColumn<QByteArray>("symbol");
    QTest::newRow("camera") << QByteArray("camera") << QByteArray("flumoraHasCamera");
    QTest::newRow("photo") << QByteArray("camera") << QByteArray("flumoraTakePhoto");
    QTest::newRow("read") << QByteArray("keyring") << QByteArray("flumoraKeyringRead");
    QTest::newRow("write") << QByteArray("keyring") << QByteArray("flumoraKeyringWrite");
    QTest::newRow("remove") << QByteArray("keyring") << QByteArray("flumoraKeyringRemove");
}

void SystemServicesTest::cameraAndKeyringModulesLoadWhenFirstUsed() {
    QFETCH(QByteArray, module);
    QFETCH(QByteArray, symbol);
    QVERIFY(LoadedModule::function(module.constData(), symbol.constData()) != nullptr);
}

void SystemServicesTest::missingModuleGivesNoFunction() {
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("the module \"nothing\" was not found"));
    QVERIFY(LoadedModule::function("nothing", "flumoraHasCamera") == nullptr);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("has no"));
    QVERIFY(LoadedModule::function("camera", "noSuchFunction") == nullptr);
    // Without the camera's devices the picker offers no camera, and a photo request answers "none".
    SystemMediaPicker picker;
    if (!picker.hasCamera()) {
        QString answer = QStringLiteral("unset");
        QObject context;
        picker.takePhoto(&context, [&answer](const QString& file) { answer = file; });
        QTRY_VERIFY(answer.isEmpty());
    }
}

QTEST_MAIN(SystemServicesTest)
#include "tst_system_services.moc"
