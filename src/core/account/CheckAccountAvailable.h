#pragma once

#include "core/account/ServiceCall.h"

#include <QString>

class Http;

// The e-mail availability check of the account service.
// Its reply's first element reads as true when the e-mail is already in use.
class CheckAccountAvailable {
public:
    static constexpr const char* path = "/sync/addUserP.php";

    // accountServiceUrl: the base address of the account service.
    CheckAccountAvailable(Http& http, QString accountServiceUrl);

    // Sends u and p as typed; the reply (decoded from JSON) lands in the holder given the call.
    PendingCall* CheckEmailAvailable(const QString& u, const QString& p);

private:
    Http& m_http;
    QString m_base;
};
