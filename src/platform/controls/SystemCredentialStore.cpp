#include "platform/controls/SystemCredentialStore.h"

#include <qt6keychain/keychain.h>

#include <QPointer>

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

void SystemCredentialStore::read(const QString& key, QObject* context, ReadCallback done) {
    auto* job = makeJob<QKeychain::ReadPasswordJob>(key);
    QObject::connect(job, &QKeychain::Job::finished, context, [job, done](QKeychain::Job*) {
        const bool found = job->error() == QKeychain::NoError;
        done(found, found ? job->textData() : QString());
    });
    job->start();
}

void SystemCredentialStore::write(const QString& key, const QString& secret, QObject* context, DoneCallback done) {
    auto* job = makeJob<QKeychain::WritePasswordJob>(key);
    job->setTextData(secret);
    QObject::connect(job, &QKeychain::Job::finished, context,
                     [job, done](QKeychain::Job*) { done(job->error() == QKeychain::NoError); });
    job->start();
}

void SystemCredentialStore::remove(const QString& key, QObject* context, DoneCallback done) {
    auto* job = makeJob<QKeychain::DeletePasswordJob>(key);
    QObject::connect(job, &QKeychain::Job::finished, context, [job, done](QKeychain::Job*) {
        done(job->error() == QKeychain::NoError || job->error() == QKeychain::EntryNotFound);
    });
    job->start();
}
