#pragma once

#include "core/account/AccountScript.h"

// The e-mail availability check of the account service.
// Its reply's first element reads as true when the e-mail is already in use.
class CheckAccountAvailable : public AccountScript {
public:
    static constexpr const char* path = "/sync/addUserP.php";

    CheckAccountAvailable(Http& http, QString accountServiceUrl)
        : AccountScript(http, std::move(accountServiceUrl), path, PendingCall::Decoding::Json) {}

    PendingCall* CheckEmailAvailable(const QString& u, const QString& p) const { return post(u, p); }
};
