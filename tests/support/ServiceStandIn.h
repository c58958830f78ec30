#pragma once

#include "support/Fixture.h"

#include <QMap>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// The stand-in for the maker's web services from tools/standin, run as its own process on
// 127.0.0.1 with a fresh data folder and the account service over HTTPS (test authority).
// Build the fixture from fixtureOptions() and trust authorityFile() on the app's Http.
class ServiceStandIn {
public:
    ServiceStandIn();
    ~ServiceStandIn();

    bool isRunning() const { return m_httpPort > 0; }
    // makerServiceUrl and productServiceUrl (plain HTTP), accountServiceUrl (HTTPS).
    QMap<QString, QString> settings() const;
    // Fixture options that point the app at this stand-in instead of the recording one.
    Fixture::Options fixtureOptions() const { return {false, settings()}; }
    static QString authorityFile();
    // Below the data folder: accounts.db, received/<account>/<upload>/<file>, outbox/*.eml.
    QString dataPath(const QString& rel = {}) const { return m_dir.filePath(rel); }

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    int m_httpPort = 0;
    int m_httpsPort = 0;
};
