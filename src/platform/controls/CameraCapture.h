#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

class QCamera;
class QImageCapture;
class QLabel;
class QMediaCaptureSession;
class QPushButton;
class QVideoFrame;
class QVideoSink;

// The still-photo capture screen over the device's camera: a live viewfinder, "Take Photo" and
// "Cancel". It answers once with the path of the captured JPEG file, or an empty text when the
// user cancelled or the camera failed, and then closes itself. The back key cancels.
class CameraCapture : public QWidget {
    Q_OBJECT
public:
    using Callback = std::function<void(const QString& filePath)>;

    // Opens the capture screen; `done` is not called once `context` has gone.
    static void open(QObject* context, Callback done);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    CameraCapture(QObject* context, Callback done);
    void showFrame(const QVideoFrame& frame);
    void capture();
    // Hands the result to the caller once; a later call does nothing.
    void answer(const QString& filePath);
    void finish(const QString& filePath);

    QPointer<QObject> m_context;
    Callback m_done;
    bool m_answered = false;
    QLabel* m_viewfinder;
    QPushButton* m_take;
    QCamera* m_camera;
    QMediaCaptureSession* m_session;
    QImageCapture* m_imageCapture;
    QVideoSink* m_sink;
};
