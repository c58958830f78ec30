#include "core/account/ServiceCall.h"

#include "platform/Http.h"

PendingCall* PendingCall::postAccountForm(Http& http, const QString& base, const QString& path, const QString& u,
                                          const QString& p, Decoding decoding) {
    auto* call = new PendingCall;
    http.postForm(base, path, {{QStringLiteral("u"), u}, {QStringLiteral("p"), p}}, call,
                  [call, decoding](const QByteArray& body) {
                      bool ok = false;
                      const QVariantList values =
                          decoding == Decoding::Json ? Http::decodeJson(body, &ok) : Http::decodeXml(body, &ok);
                      if (ok)
                          emit call->replied(values);
                  });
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
}

bool readsAsTrue(const QVariant& value) {
    if (!value.isValid() || value.isNull())
        return false;
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Double:
        return value.toDouble() != 0.0;
    case QMetaType::QString:
        return !value.toString().isEmpty();
    default:
        return true;
    }
}
