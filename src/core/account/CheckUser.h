#pragma once

#include "core/account/AccountScript.h"

// The login check of the account service. Its reply's first element is false when no account
// has the e-mail, or a record whose `email` is the account's e-mail as the service stores it.
class CheckUser : public AccountScript {
public:
    enum class Reading { WrongEmail, LoggedIn, WrongPassword, Unreadable };

    // What a login reply means for the e-mail as the field holds it now: false (or 0, or the empty
    // text) is an unknown e-mail; a record whose `email` equals it exactly is a login; true or another record is a wrong
    // password; anything else (missing, null, a number, a text, a list) is no answer at all.
    static Reading read(const QVariantList& reply, const QString& typedEmail);

    static constexpr const char* path = "/sync/checkLoginP.php";

    // accountServiceUrl: the base address of the account service.
    CheckUser(Http& http, QString accountServiceUrl);

    PendingCall* ValidateUser(const QString& u, const QString& p) const { return post(u, p); }
};
