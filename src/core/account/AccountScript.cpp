#include "core/account/AccountScript.h"

AccountScript::AccountScript(Http& http, QString accountServiceUrl, const char* path, PendingCall::Decoding decoding)
    : m_http(http)
    , m_base(std::move(accountServiceUrl))
    , m_path(QString::fromLatin1(path))
    , m_decoding(decoding) {}

PendingCall* AccountScript::post(const QString& u, const QString& p) const {
    return PendingCall::postAccountForm(m_http, m_base, m_path, u, p, m_decoding);
}
