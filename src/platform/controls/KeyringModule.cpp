// The keyring module (libflumora_keyring.so), loaded on first use: the device's secret service
// through QtKeychain, never with a plain-file fallback.
#include "platform/DeviceServices.h"

#include <qt6keychain/keychain.h>

namespace {
const QString service = QStringLiteral("Flumora");

template <class Job> Job* makeJob(const QString& key) {
    auto* job = new Job(service);
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(key);
    return job;
}
} // namespace

extern "C" {
Q_DECL_EXPORT void flumoraKeyringRead(const QString* key, QObject* context, const CredentialStore::ReadCallback* done) {
    auto* job = makeJob<QKeychain::ReadPasswordJob>(*key);
    QObject::connect(job, &QKeychain::Job::finished, context, [job, done = *done](QKeychain::Job*) {
        const bool found = job->error() == QKeychain::NoError;
        done(found, found ? job->textData() : QString());
    });
    job->start();
}

Q_DECL_EXPORT void flumoraKeyringWrite(const QString* key, const QString* secret, QObject* context,
                                       const CredentialStore::DoneCallback* done) {
    auto* job = makeJob<QKeychain::WritePasswordJob>(*key);
    job->setTextData(*secret);
    QObject::connect(job, &QKeychain::Job::finished, context,
                     [job, done = *done](QKeychain::Job*) { done(job->error() == QKeychain::NoError); });
    job->start();
}

Q_DECL_EXPORT void flumoraKeyringRemove(const QString* key, QObject* context,
                                        const CredentialStore::DoneCallback* done) {
    auto* job = makeJob<QKeychain::DeletePasswordJob>(*key);
    QObject::connect(job, &QKeychain::Job::finished, context, [job, done = *done](QKeychain::Job*) {
        done(job->error() == QKeychain::NoError || job->error() == QKeychain::EntryNotFound);
    });
    job->start();
}
}
