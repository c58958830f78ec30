#pragma once

#include "platform/Http.h"

#include <QDate>

// The usage ping that tells the maker's host which screen was opened.
namespace UsagePing {
inline constexpr const char* path = "/mobileTrack.php";
inline constexpr const char* platform = "Android Phone";

// platform, page, month (1 to 12, no leading zero) and the four-digit year of the given day.
Http::Fields query(const QString& page, const QDate& today);
} // namespace UsagePing
