#pragma once

#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;

// The app's HTTP client. Every request goes through one network access manager on the event thread.
// A base address that is empty or not a valid http(s) URL sends nothing.
class Http : public QObject {
    Q_OBJECT
public:
    using Fields = QList<QPair<QString, QString>>;

    explicit Http(QObject* parent = nullptr);

    QNetworkAccessManager* manager() const { return m_manager; }

    // The URL base + path with every key and value percent-encoded (`+` included), or an
    // invalid URL when the base is empty or not an http(s) address.
    static QUrl buildUrl(const QString& base, const QString& path, const Fields& query = {});
    // key=value pairs joined with & and =, each side percent-encoded.
    static QByteArray encodeForm(const Fields& fields);

    // Sends a GET and forgets it: the reply is never read and every failure is dropped.
    void getAndForget(const QString& base, const QString& path, const Fields& query);

private:
    QNetworkAccessManager* m_manager;
};
