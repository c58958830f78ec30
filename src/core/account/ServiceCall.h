#pragma once

#include <QObject>
#include <QVariantList>

#include <functional>
#include <optional>

class Http;

// A call to the account service that has been sent and not yet answered. It is handed to a
// ResultHolder, which owns it from then on. It ends once, with replied or with failed: a request
// that fails (no connection, no progress for the client's time-out, an HTTP error status) and a
// reply that cannot be decoded (a JSON reply that is not an array, text that is not well-formed
// XML) are failures.
class PendingCall : public QObject {
    Q_OBJECT
public:
    enum class Decoding { Json, Xml };

    // Posts the two account fields u and p, form-encoded, to the path under the base address.
    static PendingCall* postAccountForm(Http& http, const QString& base, const QString& path, const QString& u,
                                        const QString& p, Decoding decoding);

signals:
    void replied(const QVariantList& values);
    void failed(const QString& reason);
};

// Keeps the last decoded reply of one operation and calls the handler attached at the time the
// reply arrives (none: the reply is kept and nothing else happens); a failed call calls the
// failure handler attached with it and leaves the last reply as it was. One pair of handlers at a
// time: attaching again replaces them, so a reply never runs a handler twice.
class ResultHolder : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<void()>;
    using FailureHandler = std::function<void(const QString& reason)>;

    explicit ResultHolder(QObject* parent = nullptr);

    void attach(Handler handler, FailureHandler onFailure) {
        m_handler = std::move(handler);
        m_onFailure = std::move(onFailure);
    }
    void detach() {
        m_handler = nullptr;
        m_onFailure = nullptr;
    }
    bool isAttached() const { return bool(m_handler); }

    // Takes the call over; its reply lands here. A call whose holder has gone delivers nothing.
    void setToken(PendingCall* call);

    const QVariantList& lastResult() const { return m_lastResult; }
    // The first element of the last reply; an invalid QVariant when the reply was empty.
    QVariant firstResult() const { return m_lastResult.value(0); }

private:
    Handler m_handler;
    FailureHandler m_onFailure;
    QVariantList m_lastResult;
};

// A truth value of the account service's replies: only a boolean counts (the literal true or
// false of the JSON or XML text); a missing value reads as false. Anything else (a number, a
// text, a record, null) is not an answer: no value.
std::optional<bool> literalTruth(const QVariant& value);
