#pragma once

#include <QObject>
#include <QVariantList>

#include <functional>

class Http;

// A call to the account service that has been sent and not yet answered. It is handed to a
// ResultHolder, which owns it from then on; a reply that cannot be decoded is never delivered.
class PendingCall : public QObject {
    Q_OBJECT
public:
    enum class Decoding { Json, Xml };

    // Posts the two account fields u and p, form-encoded, to the path under the base address.
    static PendingCall* postAccountForm(Http& http, const QString& base, const QString& path, const QString& u,
                                        const QString& p, Decoding decoding);

signals:
    void replied(const QVariantList& values);
};

// Keeps the last decoded reply of one operation and calls the handler attached at the time the
// reply arrives (none: the reply is kept and nothing else happens). One handler at a time:
// attaching again replaces it, so a reply never runs a handler twice.
class ResultHolder : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<void()>;

    explicit ResultHolder(QObject* parent = nullptr);

    void attach(Handler handler) { m_handler = std::move(handler); }
    void detach() { m_handler = nullptr; }
    bool isAttached() const { return bool(m_handler); }

    // Takes the call over; its reply lands here. A call whose holder has gone delivers nothing.
    void setToken(PendingCall* call);

    const QVariantList& lastResult() const { return m_lastResult; }
    // The first element of the last reply; an invalid QVariant when the reply was empty.
    QVariant firstResult() const { return m_lastResult.value(0); }

private:
    Handler m_handler;
    QVariantList m_lastResult;
};

// How the account service's replies read as truth values: false, 0, the empty text, null and a
// missing value are false; any other value (true, other numbers, other texts, records) is true.
bool readsAsTrue(const QVariant& value);
