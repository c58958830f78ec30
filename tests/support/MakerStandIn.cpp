#include "support/MakerStandIn.h"

#include <QFile>
#include <QRegularExpression>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QTcpSocket>
#include <QTest>
#include <QUrl>
#include <QUrlQuery>

namespace {
QList<QPair<QString, QString>> decodePairs(const QByteArray& text) {
    QList<QPair<QString, QString>> out;
    if (text.isEmpty())
        return out;
    for (const QByteArray& pair : text.split('&')) {
        const qsizetype eq = pair.indexOf('=');
        QByteArray key = eq < 0 ? pair : pair.left(eq);
        QByteArray value = eq < 0 ? QByteArray() : pair.mid(eq + 1);
        // Form decoding reads '+' as a blank, as the maker's scripts do.
        key.replace('+', ' ');
        value.replace('+', ' ');
        out.append({QUrl::fromPercentEncoding(key), QUrl::fromPercentEncoding(value)});
    }
    return out;
}

QString headerParameter(const QString& header, const QString& name) {
    const QRegularExpression re(name + QStringLiteral("=\"([^\"]*)\""));
    const auto m = re.match(header);
    return m.hasMatch() ? m.captured(1) : QString();
}

void parseMultipart(MakerStandIn::Request& request, const QString& contentType) {
    const QRegularExpression re(QStringLiteral("boundary=\"?([^\";]+)\"?"));
    const auto m = re.match(contentType);
    if (!m.hasMatch())
        return;
    const QByteArray boundary = "--" + m.captured(1).toLatin1();
    const QByteArray& body = request.body;
    qsizetype pos = body.indexOf(boundary);
    while (pos >= 0) {
        pos += boundary.size();
        if (body.mid(pos, 2) == "--")
            break;
        pos += 2; // CRLF after the boundary
        const qsizetype headersEnd = body.indexOf("\r\n\r\n", pos);
        if (headersEnd < 0)
            break;
        const QString headers = QString::fromUtf8(body.mid(pos, headersEnd - pos));
        const qsizetype next = body.indexOf(boundary, headersEnd + 4);
        if (next < 0)
            break;
        const QByteArray content = body.mid(headersEnd + 4, next - headersEnd - 4 - 2);
        QString disposition, type;
        for (const QString& line : headers.split(QStringLiteral("\r\n"))) {
            if (line.startsWith(QStringLiteral("content-disposition"), Qt::CaseInsensitive))
                disposition = line;
            else if (line.startsWith(QStringLiteral("content-type"), Qt::CaseInsensitive))
                type = line.section(':', 1).trimmed();
        }
        const QString field = headerParameter(disposition, QStringLiteral("name"));
        if (disposition.contains(QStringLiteral("filename=")))
            request.files.append({field, headerParameter(disposition, QStringLiteral("filename")), type, content});
        else
            request.form.append({field, QString::fromUtf8(content)});
        pos = next;
    }
}
} // namespace

QString MakerStandIn::Request::queryValue(const QString& key) const {
    for (const auto& [k, v] : query)
        if (k == key)
            return v;
    return {};
}

QString MakerStandIn::Request::formValue(const QString& key) const {
    for (const auto& [k, v] : form)
        if (k == key)
            return v;
    return {};
}

MakerStandIn::MakerStandIn(QObject* parent)
    : QObject(parent) {
    watch(new QTcpServer(this));
}

void MakerStandIn::watch(QTcpServer* server) {
    delete m_server;
    m_server = server;
    // A TLS server hands a connection on only once its handshake is done.
    connect(m_server, &QTcpServer::pendingConnectionAvailable, this, &MakerStandIn::onConnection);
    connect(m_server, &QTcpServer::newConnection, this, &MakerStandIn::onConnection);
}

bool MakerStandIn::listenTls(const QString& certificateFile, const QString& keyFile) {
    QFile keyPem(keyFile);
    const QList<QSslCertificate> chain = QSslCertificate::fromPath(certificateFile);
    if (chain.isEmpty() || !keyPem.open(QIODevice::ReadOnly))
        return false;
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificateChain(chain);
    tls.setPrivateKey(QSslKey(keyPem.readAll(), QSsl::Rsa));
    auto* server = new QSslServer(this);
    server->setSslConfiguration(tls);
    watch(server);
    m_tls = true;
    return m_server->listen(QHostAddress::LocalHost, 0);
}

bool MakerStandIn::listen() {
    return m_server->listen(QHostAddress::LocalHost, 0);
}

void MakerStandIn::close() {
    m_server->close();
}

QString MakerStandIn::baseUrl() const {
    return QStringLiteral("%1://127.0.0.1:%2")
        .arg(m_tls ? QStringLiteral("https") : QStringLiteral("http"))
        .arg(port());
}

QList<MakerStandIn::Request> MakerStandIn::requestsTo(const QString& path) const {
    QList<Request> out;
    for (const Request& r : m_requests)
        if (r.path == path)
            out.append(r);
    return out;
}

bool MakerStandIn::waitForRequests(int n, int timeoutMs) {
    return QTest::qWaitFor([&] { return m_requests.size() >= n; }, timeoutMs);
}

void MakerStandIn::onConnection() {
    while (QTcpSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onData(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            m_buffers.remove(socket);
            socket->deleteLater();
        });
    }
}

void MakerStandIn::onData(QTcpSocket* socket) {
    QByteArray& buffer = m_buffers[socket];
    buffer += socket->readAll();
    while (tryParse(socket, buffer)) {
    }
}

bool MakerStandIn::tryParse(QTcpSocket* socket, QByteArray& buffer) {
    const qsizetype headEnd = buffer.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return false;
    const QList<QByteArray> lines = buffer.left(headEnd).split('\n');
    Request request;
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    request.method = QString::fromLatin1(first.value(0));
    const QByteArray target = first.value(1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        const qsizetype colon = line.indexOf(':');
        if (colon > 0)
            request.headers.insert(QString::fromLatin1(line.left(colon)).toLower(),
                                   QString::fromLatin1(line.mid(colon + 1).trimmed()));
    }
    const qsizetype length = request.headers.value(QStringLiteral("content-length")).toLongLong();
    if (buffer.size() < headEnd + 4 + length)
        return false;
    request.body = buffer.mid(headEnd + 4, length);
    buffer.remove(0, headEnd + 4 + length);

    const qsizetype q = target.indexOf('?');
    request.path = QUrl::fromPercentEncoding(q < 0 ? target : target.left(q));
    if (q >= 0)
        request.query = decodePairs(target.mid(q + 1));
    const QString contentType = request.headers.value(QStringLiteral("content-type"));
    if (contentType.startsWith(QStringLiteral("multipart/form-data")))
        parseMultipart(request, contentType);
    else if (contentType.startsWith(QStringLiteral("application/x-www-form-urlencoded")))
        request.form = decodePairs(request.body);
    m_requests.append(request);

    const Reply reply = m_replies.value(request.path);
    if (reply.hold) {
        m_held.append({socket, request.path});
        emit requestReceived();
        return false;
    }
    answer(socket, reply);
    emit requestReceived();
    return false;
}

void MakerStandIn::answer(QTcpSocket* socket, const Reply& reply) {
    if (reply.drop) {
        socket->abort();
        return;
    }
    QByteArray out = "HTTP/1.1 " + QByteArray::number(reply.status) + " Status\r\n";
    out += "Content-Type: " + reply.contentType + "\r\n";
    out += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
    out += "Connection: close\r\n\r\n";
    out += reply.truncate ? reply.body.left(reply.body.size() / 2) : reply.body;
    socket->write(out);
    socket->disconnectFromHost();
}

void MakerStandIn::releaseHeld() {
    const auto held = std::exchange(m_held, {});
    for (const auto& [socket, path] : held) {
        if (!socket)
            continue;
        Reply reply = m_replies.value(path);
        reply.hold = false;
        answer(socket, reply);
    }
}
