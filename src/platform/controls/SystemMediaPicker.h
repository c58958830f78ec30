#pragma once

#include "platform/DeviceServices.h"

// The device's camera and photo gallery. On the desktop the gallery is a file dialog on the
// pictures folder; the camera is offered only where the device has one.
class SystemMediaPicker : public MediaPicker {
public:
    bool hasCamera() const override;
    void takePhoto(QObject* context, Callback done) override;
    void pickFromGallery(QObject* context, Callback done) override;
};
