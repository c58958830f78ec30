#pragma once

#include "support/Fixture.h"

#include <QStringList>

// The page names of the usage pings that reached the stand-in, in arrival order, once at least
// count of them have arrived.
inline QStringList pingedPages(Fixture& f, int count) {
    FLUMORA_CHECK(f.server().waitForRequests(count));
    QStringList pages;
    for (const auto& request : f.server().requestsTo(QStringLiteral("/mobileTrack.php")))
        pages << request.queryValue(QStringLiteral("page"));
    return pages;
}
