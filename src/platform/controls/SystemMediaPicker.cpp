#include "platform/controls/SystemMediaPicker.h"

#include "platform/controls/LoadedModule.h"

#include <QFileDialog>
#include <QPointer>
#include <QStandardPaths>
#include <QTimer>

namespace {
using HasCamera = bool (*)();
using TakePhoto = void (*)(QObject*, const MediaPicker::Callback*);

template <class F> F cameraFunction(const char* symbol) {
    return reinterpret_cast<F>(LoadedModule::function("camera", symbol));
}
} // namespace

bool SystemMediaPicker::hasCamera() const {
    const auto has = cameraFunction<HasCamera>("flumoraHasCamera");
    return has && has();
}

void SystemMediaPicker::takePhoto(QObject* context, Callback done) {
    const auto take = cameraFunction<TakePhoto>("flumoraTakePhoto");
    if (!take || !hasCamera()) {
        QTimer::singleShot(0, context, [done] { done(QString()); });
        return;
    }
    take(context, &done);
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
