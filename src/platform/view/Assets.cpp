#include "platform/view/Assets.h"

#include "platform/view/Application.h"

QString assetPath(const QString& relative)
{
    Application* app = Application::instance();
    if (!app || relative.isEmpty())
        return {};
    return app->storage().path(Storage::Root::Install, relative);
}

QPixmap assetPixmap(const QString& relative)
{
    const QString path = assetPath(relative);
    return path.isEmpty() ? QPixmap() : QPixmap(path);
}

QIcon assetIcon(const QString& relative)
{
    const QPixmap pixmap = assetPixmap(relative);
    return pixmap.isNull() ? QIcon() : QIcon(pixmap);
}
