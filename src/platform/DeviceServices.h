#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>

// Device services behind small interfaces, so that tests can swap them.

// Hands a URL (http, tel:, mailto:) to the browser, dialer or mail client.
class Launcher {
public:
    virtual ~Launcher() = default;
    virtual void open(const QUrl& url) = 0;
};

// The camera and the photo gallery; each answers with the path of the picked image, or an
// empty text when the user cancelled or the device has no such source.
class MediaPicker {
public:
    using Callback = std::function<void(const QString& filePath)>;
    virtual ~MediaPicker() = default;
    virtual bool hasCamera() const = 0;
    virtual void takePhoto(QObject* context, Callback done) = 0;
    virtual void pickFromGallery(QObject* context, Callback done) = 0;
};

// The protected store for secrets. Calls answer asynchronously on the event thread; a
// callback whose context object has gone is never called.
class CredentialStore {
public:
    using ReadCallback = std::function<void(bool found, const QString& secret)>;
    using DoneCallback = std::function<void(bool ok)>;
    virtual ~CredentialStore() = default;
    virtual void read(const QString& key, QObject* context, ReadCallback done) = 0;
    virtual void write(const QString& key, const QString& secret, QObject* context, DoneCallback done) = 0;
    virtual void remove(const QString& key, QObject* context, DoneCallback done) = 0;
};

struct NetworkInterfaceInfo {
    QString name;
    bool active = false;
};

class NetworkInterfaces {
public:
    virtual ~NetworkInterfaces() = default;
    virtual QList<NetworkInterfaceInfo> interfaces() const = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDate today() const = 0;
    // The local date and time of day.
    virtual QDateTime now() const = 0;
};

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A whole number from 0 to bound - 1.
    virtual int below(int bound) = 0;
};

// The set of device services the application object hands to every screen.
struct DeviceServices {
    Launcher* launcher = nullptr;
    MediaPicker* mediaPicker = nullptr;
    CredentialStore* credentials = nullptr;
    NetworkInterfaces* network = nullptr;
    Clock* clock = nullptr;
    RandomSource* random = nullptr;
};
