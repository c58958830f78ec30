#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QTcpServer>
#include <QVariant>

// A stand-in for the maker's web services on 127.0.0.1 that records every request and answers
// each path as it is told (200 with an empty body unless set otherwise).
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

    [[nodiscard]] bool listen();
    // Listens for HTTPS instead, presenting the certificate chain and key of the PEM files.
    [[nodiscard]] bool listenTls(const QString& certificateFile, const QString& keyFile);
    void close();
    QString baseUrl() const; // http://127.0.0.1:<port>, or https:// once listening for TLS
    quint16 port() const { return m_server->serverPort(); }

    void setReply(const QString& path, const Reply& reply) { m_replies.insert(path, reply); }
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
    void onConnection();
    void onData(QTcpSocket* socket);
    bool tryParse(QTcpSocket* socket, QByteArray& buffer);
    void answer(QTcpSocket* socket, const Reply& reply);

    void watch(QTcpServer* server);

    QTcpServer* m_server = nullptr;
    bool m_tls = false;
    QMap<QTcpSocket*, QByteArray> m_buffers;
    QMap<QString, Reply> m_replies;
    QList<Request> m_requests;
    QList<QPair<QPointer<QTcpSocket>, QString>> m_held;
};

Q_DECLARE_METATYPE(MakerStandIn::Reply)
