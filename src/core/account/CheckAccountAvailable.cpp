#include "core/account/CheckAccountAvailable.h"

CheckAccountAvailable::CheckAccountAvailable(Http& http, QString accountServiceUrl)
    : m_http(http)
    , m_base(std::move(accountServiceUrl)) {}

PendingCall* CheckAccountAvailable::CheckEmailAvailable(const QString& u, const QString& p) {
    return PendingCall::postAccountForm(m_http, m_base, QString::fromLatin1(path), u, p, PendingCall::Decoding::Json);
}
