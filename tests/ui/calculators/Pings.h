#pragma once

#include "support/Fixture.h"

// The page names of the usage pings the stand-in received, in the order they arrived, once at
// least `count` of them are there.
inline QStringList pingPages(Fixture& f, int count) {
    FLUMORA_CHECK(f.server().waitForRequests(count));
    QStringList pages;
    for (const auto& request : f.server().requestsTo("/mobileTrack.php"))
        pages << request.queryValue("page");
    return pages;
}
