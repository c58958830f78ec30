#pragma once

#include "core/account/ServiceCall.h"

#include <QString>

class Http;

// The account creation of the account service.
// The first value of its XML reply reads as true when the account was created.
class MakeNewUserAccount {
public:
    static constexpr const char* path = "/sync/insertUserP.php";

    // accountServiceUrl: the base address of the account service.
    MakeNewUserAccount(Http& http, QString accountServiceUrl);

    // Sends u and p as typed; the reply (decoded from XML) lands in the holder given the call.
    PendingCall* CreateNewUser(const QString& u, const QString& p);

private:
    Http& m_http;
    QString m_base;
};
