#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QString>
#include <QVariant>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace httplib {
class Server;
struct Request;
struct Response;
} // namespace httplib

// A stand-in for the maker's web services on 127.0.0.1 that records every request and answers
// each path as it is told (200 with an empty body unless set otherwise). It serves on threads of its
// own; requests() and requestReceived() reach the thread that made it through its event loop.
class MakerStandIn : public QObject {
    Q_OBJECT
public:
    struct FilePart {
        QString field;
        QString fileName;
        QString contentType;
        QByteArray content;
    };
    struct Request {
        QString method;
        QString path;
        QList<QPair<QString, QString>> query; // decoded, in order
        QList<QPair<QString, QString>> form;  // url-encoded body or multipart text parts, decoded
        QList<FilePart> files;
        QMap<QString, QString> headers; // lower-case names
        QByteArray body;

        QString queryValue(const QString& key) const;
        QString formValue(const QString& key) const;
    };
    struct Reply {
        int status = 200;
        QByteArray body;
        QByteArray contentType = "text/plain";
        // When true, the connection is closed without an answer.
        bool drop = false;
        // When true, the request is recorded and its answer waits for releaseHeld().
        bool hold = false;
        // When true, the headers announce the whole body but only its first half is sent before
        // the connection closes.
        bool truncate = false;
    };

    explicit MakerStandIn(QObject* parent = nullptr);
    ~MakerStandIn() override;

    [[nodiscard]] bool listen();
    // Listens for HTTPS instead, presenting the certificate chain and key of the PEM files.
    [[nodiscard]] bool listenTls(const QString& certificateFile, const QString& keyFile);
    void close();
    QString baseUrl() const; // http://127.0.0.1:<port>, or https:// once listening for TLS
    quint16 port() const { return m_port; }

    void setReply(const QString& path, const Reply& reply);
    const QList<Request>& requests() const { return m_requests; }
    QList<Request> requestsTo(const QString& path) const;
    void clear() { m_requests.clear(); }
    // Waits, running the event loop, until at least n requests arrived.
    [[nodiscard]] bool waitForRequests(int n, int timeoutMs = 5000);
    // Answers every held request now, with the reply its path has at this moment (hold ignored).
    void releaseHeld();

signals:
    void requestReceived();

private:
    bool start(std::unique_ptr<httplib::Server> server);
    void route();
    void serve(const httplib::Request& http, httplib::Response& response, const Request& request);
    Reply awaitRelease(const QString& path, quint64 releases);
    void record(const Request& request);

    std::unique_ptr<httplib::Server> m_server;
    std::thread m_serving;
    quint16 m_port = 0;
    bool m_tls = false;
    QList<Request> m_requests; // touched only on the thread that made the stand-in

    // Shared with the serving threads.
    mutable std::mutex m_mutex;
    std::condition_variable m_released;
    QMap<QString, Reply> m_replies;
    quint64 m_releases = 0;
    bool m_closing = false;
};

Q_DECLARE_METATYPE(MakerStandIn::Reply)
