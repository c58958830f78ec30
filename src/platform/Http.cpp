#include "platform/Http.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

Http::Http(QObject* parent)
    : QObject(parent)
    , m_manager(new QNetworkAccessManager(this))
{
}

QByteArray Http::encodeForm(const Fields& fields)
{
    QByteArray out;
    for (const auto& [key, value] : fields) {
        if (!out.isEmpty())
            out += '&';
        out += QUrl::toPercentEncoding(key) + '=' + QUrl::toPercentEncoding(value);
    }
    return out;
}

QUrl Http::buildUrl(const QString& base, const QString& path, const Fields& query)
{
    if (base.trimmed().isEmpty())
        return {};
    QString joined = base.trimmed();
    while (joined.endsWith('/'))
        joined.chop(1);
    QUrl url(joined + path, QUrl::StrictMode);
    if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")) ||
        url.host().isEmpty())
        return {};
    if (!query.isEmpty())
        url.setQuery(QString::fromLatin1(encodeForm(query)), QUrl::StrictMode);
    return url;
}

void Http::getAndForget(const QString& base, const QString& path, const Fields& query)
{
    const QUrl url = buildUrl(base, path, query);
    if (!url.isValid())
        return;
    QNetworkReply* reply = m_manager->get(QNetworkRequest(url));
    // Nobody reads the reply; it is only released once it has ended, however it ended.
    connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
}
