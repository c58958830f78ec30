#include "core/account/MakeNewUserAccount.h"

MakeNewUserAccount::MakeNewUserAccount(Http& http, QString accountServiceUrl)
    : m_http(http)
    , m_base(std::move(accountServiceUrl)) {}

PendingCall* MakeNewUserAccount::CreateNewUser(const QString& u, const QString& p) {
    return PendingCall::postAccountForm(m_http, m_base, QString::fromLatin1(path), u, p, PendingCall::Decoding::Xml);
}
