#pragma once

#include "core/account/AccountScript.h"

// The account creation of the account service.
// The first value of its XML reply reads as true when the account was created.
class MakeNewUserAccount : public AccountScript {
public:
    static constexpr const char* path = "/sync/insertUserP.php";

    MakeNewUserAccount(Http& http, QString accountServiceUrl)
        : AccountScript(http, std::move(accountServiceUrl), path, PendingCall::Decoding::Xml) {}

    PendingCall* CreateNewUser(const QString& u, const QString& p) const { return post(u, p); }
};
