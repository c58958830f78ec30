#pragma once

#include "platform/DeviceServices.h"

#include <QList>
#include <QMap>
#include <QUrl>

// Device services for tests: they record what the app hands them and answer as told.

class FakeLauncher : public Launcher {
public:
    void open(const QUrl& url) override { opened.append(url); }
    QList<QUrl> opened;
};

class FakeClock : public Clock {
public:
    QDate today() const override { return date; }
    QDateTime now() const override { return QDateTime(date, time); }
    QDate date{2027, 1, 15};
    QTime time{9, 30, 0};
};

// Answers the queued values first, then a seeded sequence.
class FakeRandomSource : public RandomSource {
public:
    int below(int bound) override;
    QList<int> queued;
    quint32 seed = 7;
};

class FakeNetworkInterfaces : public NetworkInterfaces {
public:
    QList<NetworkInterfaceInfo> interfaces() const override { return list; }
    QList<NetworkInterfaceInfo> list{{QStringLiteral("lo"), true}, {QStringLiteral("WIFI"), true}};
};

// Answers every camera or gallery request with `file` (empty: the user cancelled).
class FakeMediaPicker : public MediaPicker {
public:
    bool hasCamera() const override { return camera; }
    void takePhoto(QObject* context, Callback done) override;
    void pickFromGallery(QObject* context, Callback done) override;
    QString file;
    bool camera = true;
    int requests = 0;
};

// A protected store held in memory; `available = false` makes every call fail, as a device
// without a secret service does.
class MemoryCredentialStore : public CredentialStore {
public:
    void read(const QString& key, QObject* context, ReadCallback done) override;
    void write(const QString& key, const QString& secret, QObject* context, DoneCallback done) override;
    void remove(const QString& key, QObject* context, DoneCallback done) override;
    QMap<QString, QString> secrets;
    bool available = true;
};
