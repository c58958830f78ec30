#include "platform/controls/SystemMediaPicker.h"

#include <QFileDialog>
#include <QCameraDevice>
#include <QMediaDevices>
#include <QPointer>
#include <QStandardPaths>
#include <QTimer>

bool SystemMediaPicker::hasCamera() const
{
    return !QMediaDevices::videoInputs().isEmpty();
}

void SystemMediaPicker::takePhoto(QObject* context, Callback done)
{
    // Without a capture screen the camera answers as a cancelled capture.
    QTimer::singleShot(0, context, [done] { done(QString()); });
}

void SystemMediaPicker::pickFromGallery(QObject* context, Callback done)
{
    QPointer<QObject> guard(context);
    QTimer::singleShot(0, context, [guard, done] {
        const QString file = QFileDialog::getOpenFileName(
            nullptr, QStringLiteral("Choose a photo"),
            QStandardPaths::writableLocation(QStandardPaths::PicturesLocation),
            QStringLiteral("Pictures (*.jpg *.jpeg *.png)"));
        if (guard)
            done(file);
    });
}
