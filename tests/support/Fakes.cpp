#include "support/Fakes.h"

#include <QTimer>

int FakeRandomSource::below(int bound) {
    if (bound <= 0)
        return 0;
    if (!queued.isEmpty())
        return queued.takeFirst() % bound;
    seed = seed * 1103515245u + 12345u;
    return int((seed >> 16) % quint32(bound));
}

void FakeMediaPicker::takePhoto(QObject* context, Callback done) {
    ++requests;
    QTimer::singleShot(0, context, [done, f = file] { done(f); });
}

void FakeMediaPicker::pickFromGallery(QObject* context, Callback done) {
    ++requests;
    QTimer::singleShot(0, context, [done, f = file] { done(f); });
}

void MemoryCredentialStore::read(const QString& key, QObject* context, ReadCallback done) {
    const bool found = available && secrets.contains(key);
    QTimer::singleShot(0, context, [done, found, s = secrets.value(key)] { done(found, found ? s : QString()); });
}

void MemoryCredentialStore::write(const QString& key, const QString& secret, QObject* context, DoneCallback done) {
    if (available)
        secrets.insert(key, secret);
    QTimer::singleShot(0, context, [done, ok = available] { done(ok); });
}

void MemoryCredentialStore::remove(const QString& key, QObject* context, DoneCallback done) {
    if (available)
        secrets.remove(key);
    QTimer::singleShot(0, context, [done, ok = available] { done(ok); });
}
