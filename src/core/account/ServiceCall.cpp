#include "core/account/ServiceCall.h"

#include "platform/Http.h"
#include "platform/Logging.h"

PendingCall* PendingCall::postAccountForm(Http& http, const QString& base, const QString& path, const QString& u,
                                          const QString& p, Decoding decoding) {
    auto* call = new PendingCall;
    http.postForm(
        base, path, {{QStringLiteral("u"), u}, {QStringLiteral("p"), p}}, call,
        [call, decoding](const QByteArray& body) {
            bool ok = false;
            const QVariantList values =
                decoding == Decoding::Json ? Http::decodeJson(body, &ok) : Http::decodeXml(body, &ok);
            // Every JSON reply of the service is an array; any other document is not its answer.
            if (decoding == Decoding::Json)
                ok = ok && body.trimmed().startsWith('[');
            if (ok) {
                emit call->replied(values);
            } else {
                qCWarning(lcNet) << "undecodable reply of" << body.size() << "bytes";
                emit call->failed(QStringLiteral("undecodable reply"));
            }
        },
        [call](const QString& reason) { emit call->failed(reason); });
    return call;
}

ResultHolder::ResultHolder(QObject* parent)
    : QObject(parent) {}

void ResultHolder::setToken(PendingCall* call) {
    call->setParent(this);
    connect(call, &PendingCall::replied, this, [this, call](const QVariantList& values) {
        call->deleteLater();
        m_lastResult = values;
        if (m_handler) {
            // The handler may detach itself or attach another one while it runs.
            const Handler handler = m_handler;
            handler();
        }
    });
    connect(call, &PendingCall::failed, this, [this, call](const QString& reason) {
        call->deleteLater();
        if (m_onFailure) {
            const FailureHandler onFailure = m_onFailure;
            onFailure(reason);
        }
    });
}

std::optional<bool> literalTruth(const QVariant& value) {
    if (!value.isValid())
        return false;
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    return std::nullopt;
}
