#pragma once

#include "core/account/ServiceCall.h"

#include <QString>

class Http;

// One script of the account service that takes the account e-mail and password as the form
// fields u and p, with the way its reply is decoded.
class AccountScript {
protected:
    // accountServiceUrl: the base address of the account service.
    AccountScript(Http& http, QString accountServiceUrl, const char* path, PendingCall::Decoding decoding);

    // Sends u and p as typed; the decoded reply lands in the holder given the call.
    PendingCall* post(const QString& u, const QString& p) const;

private:
    Http& m_http;
    QString m_base;
    QString m_path;
    PendingCall::Decoding m_decoding;
};
