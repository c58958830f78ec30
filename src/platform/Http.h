#pragma once

#include <QList>
#include <QObject>
#include <QPair>
#include <QSslCertificate>
#include <QString>
#include <QUrl>
#include <QVariantList>

#include <functional>

class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;

// The app's HTTP client. Every request goes through one network access manager on the event thread.
// A base address that is empty or not a valid http(s) URL sends nothing.
//
// Requests that report back take a context object (never null): their handlers run on the event
// thread and only while the context is alive, so a reply that arrives after its screen has gone acts on nothing.
// A TLS error always fails the request; only the system's authorities and those added with
// addTrustedAuthorities() are trusted. A request that reports back fails once no request of this
// client has moved a byte for stallTimeout() (connecting, sending or receiving; a request queued
// for a free connection waits while the others move), and so does a reply over maxReplyBytes.
class Http : public QObject {
    Q_OBJECT
public:
    using Fields = QList<QPair<QString, QString>>;
    // The reply body of a request that ended with a 2xx status and no network or TLS error.
    using ReplyHandler = std::function<void(const QByteArray& body)>;
    // Why a request failed: no connection, a TLS error, an HTTP error status, a missing file.
    using FailureHandler = std::function<void(const QString& reason)>;

    // What an upload reports. Every handler may be left empty.
    struct UploadHandlers {
        // Bytes of the request body sent so far and in all. The trailing "0 of 0" that Qt reports
        // once an upload has finished is not passed on.
        std::function<void(qint64 sent, qint64 total)> progress;
        // The whole file was sent and the host answered with a 2xx status (its body is not read).
        std::function<void()> completed;
        // The upload failed (see FailureHandler); completed is then never called.
        FailureHandler failed;
    };

    // The field name of the file part, one for every upload of the app.
    static constexpr const char* fileFieldName = "Filedata";
    static constexpr int defaultStallTimeoutMs = 30000;
    // What a screen tells the user when a request fails.
    static constexpr const char* failureMessage = "Could not reach the service. Check the connection and try again.";
    // Every reply the app reads is a few lines; a longer one is not what any call expects.
    static constexpr qint64 maxReplyBytes = 1024 * 1024;

    explicit Http(QObject* parent = nullptr);

    QNetworkAccessManager* manager() const { return m_manager; }

    // How long a request may go without progress before it fails; for requests sent afterwards.
    void setStallTimeout(int milliseconds) { m_stallTimeoutMs = milliseconds; }
    int stallTimeout() const { return m_stallTimeoutMs; }

    // The URL base + path with every key and value percent-encoded (`+` included), or an
    // invalid URL when the base is empty or not an http(s) address.
    static QUrl buildUrl(const QString& base, const QString& path, const Fields& query = {});
    // key=value pairs joined with & and =, each side percent-encoded.
    static QByteArray encodeForm(const Fields& fields);

    // Sends a GET and forgets it: the reply is never read and every failure is dropped.
    void getAndForget(const QString& base, const QString& path, const Fields& query);

    // A GET with the query percent-encoded; the handlers report its end.
    void get(const QString& base, const QString& path, const Fields& query, QObject* context, ReplyHandler onReply,
             FailureHandler onFailure = {});

    // A POST of the fields as "application/x-www-form-urlencoded", in the given order, each key
    // and value percent-encoded (UTF-8, `+`, `&`, `=` and `%` included), nothing trimmed.
    void postForm(const QString& base, const QString& path, const Fields& fields, QObject* context,
                  ReplyHandler onReply, FailureHandler onFailure = {});

    // A multipart/form-data POST of one file: one text part per field (each its own value, so no
    // text can add or change a field; an empty text is sent as an empty value) and one file part
    // named fileFieldName that carries the file's bytes under the file's own name. The file is
    // read while it is sent; a file that cannot be opened fails the upload. The upload is not
    // cancelled when the context goes: it runs to its end, unheard.
    void upload(const QString& base, const QString& path, const Fields& fields, const QString& filePath,
                QObject* context, UploadHandlers handlers);

    // Adds certificate authorities to those this client trusts (for a host whose certificate is
    // signed by an authority of its own, such as a test server's).
    void addTrustedAuthorities(const QList<QSslCertificate>& authorities);

    // A JSON reply as a list of values: the elements of a top-level array, or the one value of
    // any other document (objects become QVariantMaps). ok is false for text that is not JSON.
    static QVariantList decodeJson(const QByteArray& body, bool* ok = nullptr);
    // An XML reply as a list of values: the text of each element that holds no element, in
    // document order, with "true"/"false" read as booleans and decimal numbers as numbers.
    // ok is false for text that is not well-formed XML.
    static QVariantList decodeXml(const QByteArray& body, bool* ok = nullptr);

signals:
    // Some request moved bytes or received its headers.
    void progressed();

private:
    void watchForStall(QNetworkReply* reply);
    void prepare(QNetworkRequest& request) const;
    void follow(QNetworkReply* reply, QObject* context, ReplyHandler onReply, FailureHandler onFailure);
    QString failureOf(QNetworkReply* reply) const;

    QNetworkAccessManager* m_manager;
    QList<QSslCertificate> m_extraAuthorities;
    int m_stallTimeoutMs = defaultStallTimeoutMs;
};
