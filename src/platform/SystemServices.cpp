#include "platform/SystemServices.h"

#include <QDesktopServices>
#include <QNetworkInterface>

void SystemLauncher::open(const QUrl& url)
{
    // Without a browser, dialer or mail client the hand-off does nothing.
    QDesktopServices::openUrl(url);
}

QList<NetworkInterfaceInfo> SystemNetworkInterfaces::interfaces() const
{
    QList<NetworkInterfaceInfo> result;
    for (const QNetworkInterface& iface : QNetworkInterface::allInterfaces())
        result.append({iface.name(), iface.flags().testFlag(QNetworkInterface::IsUp) &&
                                         iface.flags().testFlag(QNetworkInterface::IsRunning)});
    return result;
}
