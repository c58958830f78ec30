// The entry points of the camera module (libflumora_camera.so), loaded on first use.
#include "platform/controls/CameraCapture.h"

#include <QCameraDevice>
#include <QMediaDevices>

extern "C" {
Q_DECL_EXPORT bool flumoraHasCamera() {
    return !QMediaDevices::videoInputs().isEmpty();
}

Q_DECL_EXPORT void flumoraTakePhoto(QObject* context, const CameraCapture::Callback* done) {
    CameraCapture::open(context, *done);
}
}
