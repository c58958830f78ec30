#include "platform/Http.h"

#include "platform/Logging.h"

#include <QFile>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QMimeDatabase>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QRandomGenerator>
#include <QSslConfiguration>
#include <QTimer>
#include <QXmlStreamReader>

namespace {
const QString noAddress = QStringLiteral("no valid service address");
const char* const tooLarge = "flumora.tooLarge";
const char* const stalled = "flumora.stalled";

// A value for a quoted parameter of a part header: no line breaks, no closing quote.
QByteArray quotedParameter(const QString& text) {
    QByteArray out = text.toUtf8();
    out.replace('"', "%22");
    out.replace('\r', "");
    out.replace('\n', "");
    return out;
}

QByteArray boundaryFor(const Http::Fields& fields) {
    for (;;) {
        QByteArray boundary = "flumora-";
        for (int i = 0; i < 4; ++i)
            boundary += QByteArray::number(QRandomGenerator::system()->generate64(), 36);
        bool clash = false;
        for (const auto& [key, value] : fields)
            clash = clash || key.toUtf8().contains(boundary) || value.toUtf8().contains(boundary);
        if (!clash)
            return boundary;
    }
}

QVariant typedXmlText(const QString& text) {
    const QString t = text.trimmed();
    if (t == QLatin1String("true"))
        return true;
    if (t == QLatin1String("false"))
        return false;
    bool isNumber = false;
    const double number = t.toDouble(&isNumber);
    return isNumber ? QVariant(number) : QVariant(text);
}
} // namespace

Http::Http(QObject* parent)
    : QObject(parent)
    , m_manager(new QNetworkAccessManager(this)) {}

QByteArray Http::encodeForm(const Fields& fields) {
    QByteArray out;
    for (const auto& [key, value] : fields) {
        if (!out.isEmpty())
            out += '&';
        out += QUrl::toPercentEncoding(key) + '=' + QUrl::toPercentEncoding(value);
    }
    return out;
}

QUrl Http::buildUrl(const QString& base, const QString& path, const Fields& query) {
    if (base.trimmed().isEmpty())
        return {};
    QString joined = base.trimmed();
    while (joined.endsWith(u'/'))
        joined.chop(1);
    QUrl url(joined + path, QUrl::StrictMode);
    if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")) ||
        url.host().isEmpty())
        return {};
    if (!query.isEmpty())
        url.setQuery(QString::fromLatin1(encodeForm(query)), QUrl::StrictMode);
    return url;
}

void Http::getAndForget(const QString& base, const QString& path, const Fields& query) {
    const QUrl url = buildUrl(base, path, query);
    if (!url.isValid())
        return;
    QNetworkRequest request(url);
    prepare(request);
    QNetworkReply* reply = m_manager->get(request);
    // Nobody reads the reply; it is only released once it has ended, however it ended.
    connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
}

void Http::get(const QString& base, const QString& path, const Fields& query, QObject* context, ReplyHandler onReply,
               FailureHandler onFailure) {
    const QUrl url = buildUrl(base, path, query);
    if (!url.isValid()) {
        follow(nullptr, context, std::move(onReply), std::move(onFailure));
        return;
    }
    QNetworkRequest request(url);
    prepare(request);
    follow(m_manager->get(request), context, std::move(onReply), std::move(onFailure));
}

void Http::postForm(const QString& base, const QString& path, const Fields& fields, QObject* context,
                    ReplyHandler onReply, FailureHandler onFailure) {
    const QUrl url = buildUrl(base, path);
    if (!url.isValid()) {
        follow(nullptr, context, std::move(onReply), std::move(onFailure));
        return;
    }
    QNetworkRequest request(url);
    prepare(request);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    follow(m_manager->post(request, encodeForm(fields)), context, std::move(onReply), std::move(onFailure));
}

void Http::upload(const QString& base, const QString& path, const Fields& fields, const QString& filePath,
                  QObject* context, UploadHandlers handlers) {
    const QUrl url = buildUrl(base, path);
    auto file = std::make_unique<QFile>(filePath);
    if (!url.isValid() || !QFileInfo(filePath).isFile() || !file->open(QIODevice::ReadOnly)) {
        const QString reason = url.isValid() ? QStringLiteral("cannot read ") + filePath : noAddress;
        QTimer::singleShot(0, context, [failed = handlers.failed, reason] {
            if (failed)
                failed(reason);
        });
        return;
    }

    auto* multiPart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    multiPart->setBoundary(boundaryFor(fields));
    for (const auto& [key, value] : fields) {
        QHttpPart part;
        part.setRawHeader("Content-Disposition", "form-data; name=\"" + quotedParameter(key) + '"');
        part.setBody(value.toUtf8());
        multiPart->append(part);
    }
    const QString fileName = QFileInfo(filePath).fileName();
    QHttpPart filePart;
    filePart.setRawHeader("Content-Disposition", "form-data; name=\"" + QByteArray(fileFieldName) + "\"; filename=\"" +
                                                     quotedParameter(fileName) + '"');
    filePart.setHeader(QNetworkRequest::ContentTypeHeader,
                       QMimeDatabase().mimeTypeForFile(fileName, QMimeDatabase::MatchExtension).name());
    filePart.setBodyDevice(file.get());
    file.release()->setParent(multiPart);
    multiPart->append(filePart);

    QNetworkRequest request(url);
    prepare(request);
    QNetworkReply* reply = m_manager->post(request, multiPart);
    multiPart->setParent(reply);
    if (handlers.progress) {
        connect(reply, &QNetworkReply::uploadProgress, context,
                [progress = handlers.progress](qint64 sent, qint64 total) {
                    if (sent != 0 || total != 0)
                        progress(sent, total);
                });
    }
    follow(
        reply, context,
        [completed = handlers.completed](const QByteArray&) {
            if (completed)
                completed();
        },
        handlers.failed);
}

void Http::addTrustedAuthorities(const QList<QSslCertificate>& authorities) {
    m_extraAuthorities += authorities;
}

void Http::prepare(QNetworkRequest& request) const {
    if (m_extraAuthorities.isEmpty() || request.url().scheme() != QLatin1String("https"))
        return;
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.addCaCertificates(m_extraAuthorities);
    request.setSslConfiguration(tls);
}

void Http::follow(QNetworkReply* reply, QObject* context, ReplyHandler onReply, FailureHandler onFailure) {
    if (!reply) {
        QTimer::singleShot(0, context, [onFailure] {
            if (onFailure)
                onFailure(noAddress);
        });
        return;
    }
    // The reply is released when it ends, whether or not its context is still there to hear it.
    connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64 total) {
        if (received > maxReplyBytes || total > maxReplyBytes) {
            reply->setProperty(tooLarge, true);
            reply->abort();
        }
    });
    watchForStall(reply);
    connect(reply, &QNetworkReply::finished, context, [this, reply, onReply, onFailure] {
        const QString failure = failureOf(reply);
        if (failure.isEmpty()) {
            if (onReply)
                onReply(reply->readAll());
            return;
        }
        qCWarning(lcNet).noquote() << reply->request().url().toDisplayString(QUrl::RemoveQuery | QUrl::RemoveUserInfo)
                                   << "failed:" << failure;
        if (onFailure)
            onFailure(failure);
    });
}

// Progress of any request restarts every request's clock: a request queued behind others for a
// free connection waits as long as the connection moves bytes, and all fail once nothing moves.
void Http::watchForStall(QNetworkReply* reply) {
    auto* clock = new QTimer(reply);
    clock->setSingleShot(true);
    clock->setInterval(m_stallTimeoutMs);
    connect(clock, &QTimer::timeout, reply, [reply] {
        reply->setProperty(stalled, true);
        reply->abort();
    });
    connect(this, &Http::progressed, clock, qOverload<>(&QTimer::start));
    for (const auto signal : {&QNetworkReply::uploadProgress, &QNetworkReply::downloadProgress})
        connect(reply, signal, this, &Http::progressed);
    connect(reply, &QNetworkReply::metaDataChanged, this, &Http::progressed);
    clock->start();
}

QString Http::failureOf(QNetworkReply* reply) const {
    if (reply->property(tooLarge).toBool())
        return QStringLiteral("reply larger than %1 bytes").arg(maxReplyBytes);
    if (reply->property(stalled).toBool())
        return QStringLiteral("no progress within %1 ms").arg(m_stallTimeoutMs);
    if (reply->error() != QNetworkReply::NoError)
        return reply->errorString();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status < 200 || status > 299)
        return QStringLiteral("HTTP status %1").arg(status);
    return {};
}

QVariantList Http::decodeJson(const QByteArray& body, bool* ok) {
    // Wrapping the text in an array also reads documents that are a single scalar ("true").
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson("[" + body + "]", &error);
    const bool parsed = error.error == QJsonParseError::NoError && document.isArray() && document.array().size() == 1;
    if (ok)
        *ok = parsed;
    if (!parsed)
        return {};
    const QVariant only = document.array().first().toVariant();
    return only.typeId() == QMetaType::QVariantList ? only.toList() : QVariantList{only};
}

QVariantList Http::decodeXml(const QByteArray& body, bool* ok) {
    QXmlStreamReader reader(body);
    QVariantList values;
    QString text;
    bool leaf = false;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            leaf = true;
            text.clear();
        } else if (reader.isCharacters()) {
            text += reader.text();
        } else if (reader.isEndElement()) {
            if (leaf)
                values.append(typedXmlText(text));
            leaf = false;
        }
    }
    const bool parsed = !reader.hasError();
    if (ok)
        *ok = parsed;
    return parsed ? values : QVariantList{};
}
