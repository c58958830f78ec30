#include "app/Flumora.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Flumora"));
    QApplication::setOrganizationName(QStringLiteral("Flumora"));
    Flumora flumora(Flumora::rootsFrom(application.arguments()), Flumora::defaultSettings());
    QObject::connect(&flumora.navigator(), &Navigator::quitRequested, &application, &QApplication::quit,
                     Qt::QueuedConnection);
    flumora.launch();
    return application.exec();
}
