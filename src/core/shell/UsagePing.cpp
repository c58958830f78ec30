#include "core/shell/UsagePing.h"

Http::Fields UsagePing::query(const QString& page, const QDate& today) {
    return {
        {QStringLiteral("platform"), QString::fromLatin1(platform)},
        {QStringLiteral("page"), page},
        {QStringLiteral("month"), QString::number(today.month())},
        {QStringLiteral("year"), QStringLiteral("%1").arg(today.year(), 4, 10, QLatin1Char('0'))},
    };
}
