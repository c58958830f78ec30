#pragma once

#include "platform/DeviceServices.h"

// The device's protected secret store (the desktop's secret service through QtKeychain, in the
// keyring module loaded on first use). It never falls back to a plain file: without a secret
// service, or without the module, every call fails.
class SystemCredentialStore : public CredentialStore {
public:
    void read(const QString& key, QObject* context, ReadCallback done) override;
    void write(const QString& key, const QString& secret, QObject* context, DoneCallback done) override;
    void remove(const QString& key, QObject* context, DoneCallback done) override;
};
