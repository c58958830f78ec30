#pragma once

#include "support/Fixture.h"

#include <QStringList>

// Small helpers the reference-page tests share.
namespace ReferenceTests {

// Turns the device: the window becomes wider than high, or higher than wide.
inline void turn(Fixture& f, bool landscape) {
    f.app().window().resize(landscape ? QSize(800, 480) : QSize(480, 800));
    Fixture::settle(20);
}

// The page names of the usage pings received so far, in arrival order, once `count` have arrived.
inline QStringList pings(Fixture& f, int count) {
    FLUMORA_CHECK(f.server().waitForRequests(count));
    Fixture::settle(20);
    QStringList pages;
    for (const auto& request : f.server().requestsTo(QStringLiteral("/mobileTrack.php")))
        pages.append(request.queryValue(QStringLiteral("page")));
    return pages;
}

// Opens the References menu from the main menu and taps its entry at `index`.
[[nodiscard]] inline bool openEntry(Fixture& f, int index) {
    return f.tap(QStringLiteral("btnReferences")) && f.tapRow(QStringLiteral("refMainList"), index);
}

} // namespace ReferenceTests
