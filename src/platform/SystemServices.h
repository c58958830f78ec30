#pragma once

#include "platform/DeviceServices.h"

#include <QNetworkInterface>
#include <QRandomGenerator>

// The device services of a real installation.

class SystemLauncher : public Launcher {
public:
    void open(const QUrl& url) override;
};

// Interfaces are named by their kind, as the phone names them: "WIFI" for a wireless LAN and
// "MOBILE" for a cellular data link; any other keeps the system's own name.
class SystemNetworkInterfaces : public NetworkInterfaces {
public:
    QList<NetworkInterfaceInfo> interfaces() const override;
    static QString deviceName(const QString& systemName, QNetworkInterface::InterfaceType type);
};

class SystemClock : public Clock {
public:
    QDate today() const override { return QDate::currentDate(); }
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

class SystemRandomSource : public RandomSource {
public:
    int below(int bound) override { return bound > 0 ? int(QRandomGenerator::global()->bounded(bound)) : 0; }
};
