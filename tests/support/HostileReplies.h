#pragma once

#include "support/MakerStandIn.h"

#include <QList>
#include <QPair>

// Replies that no service call may take for its answer, named for the rows of a data table. A test
// shortens the client's time-out to stallTimeoutMs so that the unanswered request fails at once.
namespace HostileReplies {
constexpr int stallTimeoutMs = 300;

using Rows = QList<QPair<const char*, MakerStandIn::Reply>>;

// Replies that fail the request itself; they fail every call, also one whose reply is not read.
// valid is the good answer, sent here with a 500 status.
inline Rows transport(const QByteArray& valid, const QByteArray& contentType) {
    return {{"500", {500, valid, contentType}},
            {"drop", {200, valid, contentType, true}},
            {"no reply", {200, valid, contentType, false, true}}};
}

// Every hostile reply, for a call that reads its reply: valid is the good answer (also cut short),
// wrongType a well-formed document of the wrong kind.
inline Rows all(const QByteArray& valid, const QByteArray& wrongType, const QByteArray& contentType) {
    Rows rows{{"garbage", {200, QByteArray("\x01\x7f garbage {[<") + '\0', contentType}},
              {"truncated", {200, valid, contentType, false, false, true}},
              {"huge", {200, QByteArray(8 * 1024 * 1024, '['), contentType}},
              {"html",
               {200, "<!DOCTYPE html><html><head><title>Error</title></head><body><h1>Server Error</h1></body></html>",
                "text/html"}},
              {"wrong type", {200, wrongType, contentType}}};
    return rows + transport(valid, contentType);
}
} // namespace HostileReplies
