#include "support/ServiceStandIn.h"

#include <QFile>
#include <QTest>

namespace {
const QString tls = QStringLiteral(FLUMORA_TEST_TLS_DIR);
}

ServiceStandIn::ServiceStandIn() {
    const QString ports = m_dir.filePath(QStringLiteral("ports"));
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.setStandardOutputFile(QProcess::nullDevice());
    m_process.start(QStringLiteral(FLUMORA_STANDIN_BINARY), {"--data", m_dir.path(), "--cert", tls + "/server.pem",
                                                             "--key", tls + "/server.key", "--ports-file", ports});
    if (!m_process.waitForStarted() || !QTest::qWaitFor([&] { return QFile::exists(ports); }, 10000))
        return;
    QFile file(ports);
    if (!file.open(QIODevice::ReadOnly))
        return;
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line.startsWith("http="))
            m_httpPort = line.mid(5).toInt();
        else if (line.startsWith("https="))
            m_httpsPort = line.mid(6).toInt();
    }
}

ServiceStandIn::~ServiceStandIn() {
    m_process.terminate();
    if (!m_process.waitForFinished(3000))
        m_process.kill();
    m_process.waitForFinished(3000);
}

QMap<QString, QString> ServiceStandIn::settings() const {
    const QString plain = QStringLiteral("http://127.0.0.1:%1").arg(m_httpPort);
    return {{QStringLiteral("makerServiceUrl"), plain},
            {QStringLiteral("productServiceUrl"), plain},
            {QStringLiteral("accountServiceUrl"), QStringLiteral("https://127.0.0.1:%1").arg(m_httpsPort)}};
}

QString ServiceStandIn::authorityFile() {
    return tls + QStringLiteral("/ca.pem");
}
