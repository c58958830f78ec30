#include "platform/controls/SystemCredentialStore.h"

#include "platform/controls/LoadedModule.h"

#include <QTimer>

namespace {
using Read = void (*)(const QString*, QObject*, const CredentialStore::ReadCallback*);
using Write = void (*)(const QString*, const QString*, QObject*, const CredentialStore::DoneCallback*);
using Remove = void (*)(const QString*, QObject*, const CredentialStore::DoneCallback*);

template <class F> F keyringFunction(const char* symbol) {
    return reinterpret_cast<F>(LoadedModule::function("keyring", symbol));
}
} // namespace

void SystemCredentialStore::read(const QString& key, QObject* context, ReadCallback done) {
    if (const auto read = keyringFunction<Read>("flumoraKeyringRead"))
        return read(&key, context, &done);
    QTimer::singleShot(0, context, [done] { done(false, QString()); });
}

void SystemCredentialStore::write(const QString& key, const QString& secret, QObject* context, DoneCallback done) {
    if (const auto write = keyringFunction<Write>("flumoraKeyringWrite"))
        return write(&key, &secret, context, &done);
    QTimer::singleShot(0, context, [done] { done(false); });
}

void SystemCredentialStore::remove(const QString& key, QObject* context, DoneCallback done) {
    if (const auto remove = keyringFunction<Remove>("flumoraKeyringRemove"))
        return remove(&key, context, &done);
    QTimer::singleShot(0, context, [done] { done(false); });
}
