#include "support/MakerStandIn.h"

#include <httplib.h>

#include <QTest>
#include <QUrl>

#include <arpa/inet.h>
#include <csignal>
#include <filesystem>
#include <netinet/in.h>
#include <sys/socket.h>

namespace {
// Enough serving threads for every request a test holds at once, with some to answer the rest.
constexpr size_t servingThreads = 16;

QString text(const std::string& s) {
    return QString::fromStdString(s);
}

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

MakerStandIn::Request head(const httplib::Request& http) {
    MakerStandIn::Request request;
    request.method = text(http.method);
    request.path = text(http.path);
    const std::string::size_type q = http.target.find('?');
    if (q != std::string::npos)
        request.query = decodePairs(QByteArray::fromStdString(http.target.substr(q + 1)));
    for (const auto& [name, value] : http.headers)
        request.headers.insert(text(name).toLower(), text(value));
    return request;
}

void readParts(MakerStandIn::Request& request, const httplib::ContentReader& read) {
    std::vector<httplib::MultipartFormData> parts;
    read(
        [&](const httplib::MultipartFormData& part) {
            parts.push_back(part);
            return true;
        },
        [&](const char* data, size_t size) {
            parts.back().content.append(data, size);
            return true;
        });
    for (const httplib::MultipartFormData& part : parts) {
        if (part.filename.empty())
            request.form.append({text(part.name), text(part.content)});
        else
            request.files.append({text(part.name), text(part.filename), text(part.content_type),
                                  QByteArray::fromStdString(part.content)});
    }
}

void readBody(MakerStandIn::Request& request, const httplib::ContentReader& read) {
    read([&](const char* data, size_t size) {
        request.body.append(data, static_cast<qsizetype>(size));
        return true;
    });
    if (request.headers.value(QStringLiteral("content-type"))
            .startsWith(QStringLiteral("application/x-www-form-urlencoded")))
        request.form = decodePairs(request.body);
}

// Ends the connection the request came on without a word, as a host that hangs up does.
void hangUp(const httplib::Request& http) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
        const int fd = std::atoi(entry.path().filename().c_str());
        sockaddr_in local{};
        sockaddr_in peer{};
        socklen_t size = sizeof local;
        if (getsockname(fd, reinterpret_cast<sockaddr*>(&local), &size) != 0 || local.sin_family != AF_INET)
            continue;
        size = sizeof peer;
        if (getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &size) == 0 &&
            ntohs(local.sin_port) == http.local_port && ntohs(peer.sin_port) == http.remote_port)
            shutdown(fd, SHUT_RDWR);
    }
}

void answer(httplib::Response& response, const MakerStandIn::Reply& reply) {
    response.status = reply.status;
    if (reply.body.isEmpty()) {
        response.set_content(std::string(), reply.contentType.toStdString());
        return;
    }
    // A body of announced length goes out byte for byte: the library compresses only bodies it
    // holds whole.
    const auto body = std::make_shared<std::string>(reply.body.toStdString());
    const size_t sent = reply.truncate ? body->size() / 2 : body->size();
    response.set_content_provider(body->size(), reply.contentType.toStdString(),
                                  [body, sent](size_t offset, size_t length, httplib::DataSink& sink) {
                                      if (offset >= sent)
                                          return false;
                                      return sink.write(body->data() + offset, std::min(length, sent - offset));
                                  });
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
    : QObject(parent) {}

MakerStandIn::~MakerStandIn() {
    close();
}

bool MakerStandIn::listen() {
    return start(std::make_unique<httplib::Server>());
}

bool MakerStandIn::listenTls(const QString& certificateFile, const QString& keyFile) {
    m_tls = true;
    return start(std::make_unique<httplib::SSLServer>(certificateFile.toLocal8Bit().constData(),
                                                      keyFile.toLocal8Bit().constData()));
}

bool MakerStandIn::start(std::unique_ptr<httplib::Server> server) {
    close();
    m_server = std::move(server);
    if (!m_server->is_valid())
        return false;
    // Clients hang up on held and cut-short replies; writing to them then must not end the test.
    std::signal(SIGPIPE, SIG_IGN);
    m_server->new_task_queue = [] { return new httplib::ThreadPool(servingThreads); };
    m_server->set_keep_alive_max_count(1);
    route();
    const int port = m_server->bind_to_any_port("127.0.0.1");
    if (port <= 0)
        return false;
    m_port = static_cast<quint16>(port);
    {
        const std::lock_guard lock(m_mutex);
        m_closing = false;
    }
    m_serving = std::thread([server = m_server.get()] { server->listen_after_bind(); });
    // stop() does nothing to a server that is not running yet.
    while (!m_server->is_running())
        std::this_thread::yield();
    return true;
}

void MakerStandIn::route() {
    const auto withBody = [this](const httplib::Request& http, httplib::Response& response,
                                 const httplib::ContentReader& read) {
        Request request = head(http);
        if (http.is_multipart_form_data())
            readParts(request, read);
        else
            readBody(request, read);
        serve(http, response, request);
    };
    const auto withoutBody = [this](const httplib::Request& http, httplib::Response& response) {
        serve(http, response, head(http));
    };
    m_server->Get(".*", withoutBody).Options(".*", withoutBody);
    m_server->Post(".*", withBody).Put(".*", withBody).Patch(".*", withBody).Delete(".*", withBody);
}

void MakerStandIn::close() {
    if (!m_server)
        return;
    {
        const std::lock_guard lock(m_mutex);
        m_closing = true;
    }
    m_released.notify_all();
    m_server->stop();
    if (m_serving.joinable())
        m_serving.join();
}

QString MakerStandIn::baseUrl() const {
    return QStringLiteral("%1://127.0.0.1:%2")
        .arg(m_tls ? QStringLiteral("https") : QStringLiteral("http"))
        .arg(port());
}

void MakerStandIn::setReply(const QString& path, const Reply& reply) {
    const std::lock_guard lock(m_mutex);
    m_replies.insert(path, reply);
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

void MakerStandIn::serve(const httplib::Request& http, httplib::Response& response, const Request& request) {
    std::unique_lock lock(m_mutex);
    Reply reply = m_replies.value(request.path);
    const quint64 releases = m_releases;
    lock.unlock();
    record(request);
    if (reply.hold)
        reply = awaitRelease(request.path, releases);
    if (reply.drop)
        hangUp(http);
    else
        answer(response, reply);
}

MakerStandIn::Reply MakerStandIn::awaitRelease(const QString& path, quint64 releases) {
    std::unique_lock lock(m_mutex);
    m_released.wait(lock, [&] { return m_releases > releases || m_closing; });
    Reply reply = m_replies.value(path);
    reply.hold = false;
    reply.drop = reply.drop || m_closing;
    return reply;
}

void MakerStandIn::record(const Request& request) {
    QMetaObject::invokeMethod(
        this,
        [this, request] {
            m_requests.append(request);
            emit requestReceived();
        },
        Qt::QueuedConnection);
}

void MakerStandIn::releaseHeld() {
    {
        const std::lock_guard lock(m_mutex);
        ++m_releases;
    }
    m_released.notify_all();
}
