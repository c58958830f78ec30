#include "platform/controls/SystemMediaPicker.h"

#include "platform/controls/CameraCapture.h"

#include <QCameraDevice>
#include <QFileDialog>
#include <QMediaDevices>
#include <QPointer>
#include <QStandardPaths>
#include <QTimer>

bool SystemMediaPicker::hasCamera() const {
    return !QMediaDevices::videoInputs().isEmpty();
}

void SystemMediaPicker::takePhoto(QObject* context, Callback done) {
    if (!hasCamera()) {
        QTimer::singleShot(0, context, [done] { done(QString()); });
        return;
    }
    CameraCapture::open(context, std::move(done));
}

void SystemMediaPicker::pickFromGallery(QObject* context, Callback done) {
    QPointer<QObject> guard(context);
    QTimer::singleShot(0, context, [guard, done] {
        const QString file =
            QFileDialog::getOpenFileName(nullptr, QStringLiteral("Choose a photo"),
                                         QStandardPaths::writableLocation(QStandardPaths::PicturesLocation),
                                         QStringLiteral("Pictures (*.jpg *.jpeg *.png)"));
        if (guard)
            done(file);
    });
}
