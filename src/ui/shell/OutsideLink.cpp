#include "ui/shell/OutsideLink.h"

#include "platform/controls/Toast.h"
#include "platform/view/Application.h"

#include <QUrl>

void OutsideLink::open(View* screen, SettingKey setting, const QString& what) {
    Application* app = Application::instance();
    const QString address = app->setting(setting);
    if (address.isEmpty()) {
        Toast::show(screen, QStringLiteral("No web address is set for the %1 in this app.").arg(what), 3000);
        return;
    }
    app->services().launcher->open(QUrl(address));
}
