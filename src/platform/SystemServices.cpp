#include "platform/SystemServices.h"

#include <QDesktopServices>
#include <algorithm>

void SystemLauncher::open(const QUrl& url) {
    // Without a browser, dialer or mail client the hand-off does nothing.
    QDesktopServices::openUrl(url);
}

QString SystemNetworkInterfaces::deviceName(const QString& systemName, QNetworkInterface::InterfaceType type) {
    static const QStringList wirelessPrefixes{QStringLiteral("wlan"), QStringLiteral("wlp"), QStringLiteral("wifi")};
    static const QStringList cellularPrefixes{QStringLiteral("rmnet"), QStringLiteral("ccmni"), QStringLiteral("wwan"),
                                              QStringLiteral("pdp")};
    const auto startsWithAny = [&](const QStringList& prefixes) {
        return std::any_of(prefixes.cbegin(), prefixes.cend(),
                           [&](const QString& p) { return systemName.startsWith(p, Qt::CaseInsensitive); });
    };
    if (type == QNetworkInterface::Wifi || startsWithAny(wirelessPrefixes))
        return QStringLiteral("WIFI");
    if (type == QNetworkInterface::Ppp || type == QNetworkInterface::Phonet || type == QNetworkInterface::Ieee80216 ||
        startsWithAny(cellularPrefixes))
        return QStringLiteral("MOBILE");
    return systemName;
}

QList<NetworkInterfaceInfo> SystemNetworkInterfaces::interfaces() const {
    QList<NetworkInterfaceInfo> result;
    for (const QNetworkInterface& iface : QNetworkInterface::allInterfaces())
        result.append(
            {deviceName(iface.name(), iface.type()),
             iface.flags().testFlag(QNetworkInterface::IsUp) && iface.flags().testFlag(QNetworkInterface::IsRunning)});
    return result;
}
