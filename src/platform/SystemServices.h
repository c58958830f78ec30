#pragma once

#include "platform/DeviceServices.h"

#include <QRandomGenerator>

// The device services of a real installation.

class SystemLauncher : public Launcher {
public:
    void open(const QUrl& url) override;
};

class SystemNetworkInterfaces : public NetworkInterfaces {
public:
    QList<NetworkInterfaceInfo> interfaces() const override;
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
