#include "platform/controls/CameraCapture.h"

#include <QApplication>
#include <QCamera>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QHBoxLayout>
#include <QImageCapture>
#include <QKeyEvent>
#include <QLabel>
#include <QMediaCaptureSession>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <QVideoFrame>
#include <QVideoSink>

namespace {
// A new file for the capture in the app's cache, named as a camera names its pictures.
QString captureFilePath() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/camera");
    QDir().mkpath(folder);
    return folder + QStringLiteral("/IMG_") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss")) +
           QStringLiteral(".jpg");
}

QWidget* appWindow() {
    QWidget* active = QApplication::activeWindow();
    return active ? active
                  : (QApplication::topLevelWidgets().isEmpty() ? nullptr : QApplication::topLevelWidgets().first());
}
} // namespace

void CameraCapture::open(QObject* context, Callback done) {
    auto* screen = new CameraCapture(context, std::move(done));
    if (QWidget* window = appWindow())
        screen->setGeometry(window->geometry());
    screen->show();
}

CameraCapture::CameraCapture(QObject* context, Callback done)
    : QWidget(nullptr, Qt::Window)
    , m_context(context)
    , m_done(std::move(done))
    , m_viewfinder(new QLabel)
    , m_take(new QPushButton(QStringLiteral("Take Photo")))
    , m_camera(new QCamera(this))
    , m_session(new QMediaCaptureSession(this))
    , m_imageCapture(new QImageCapture(this))
    , m_sink(new QVideoSink(this)) {
    setObjectName(QStringLiteral("cameraCapture"));
    setWindowTitle(QStringLiteral("Camera"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::ApplicationModal);
    setStyleSheet(QStringLiteral("QWidget#cameraCapture { background: #000000; }"));

    m_viewfinder->setObjectName(QStringLiteral("viewfinder"));
    m_viewfinder->setAlignment(Qt::AlignCenter);
    m_viewfinder->setMinimumSize(1, 1);
    m_viewfinder->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_take->setObjectName(QStringLiteral("takePhoto"));
    m_take->setEnabled(false);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"));
    cancel->setObjectName(QStringLiteral("cancelPhoto"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->addWidget(m_viewfinder, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cancel);
    buttons->addWidget(m_take);
    layout->addLayout(buttons);

    m_session->setCamera(m_camera);
    m_session->setImageCapture(m_imageCapture);
    m_session->setVideoSink(m_sink);
    connect(m_sink, &QVideoSink::videoFrameChanged, this, &CameraCapture::showFrame);
    connect(m_imageCapture, &QImageCapture::readyForCaptureChanged, m_take, &QPushButton::setEnabled);
    connect(m_imageCapture, &QImageCapture::imageSaved, this, [this](int, const QString& path) { finish(path); });
    connect(m_imageCapture, &QImageCapture::errorOccurred, this, [this] { finish(QString()); });
    connect(m_camera, &QCamera::errorOccurred, this, [this] { finish(QString()); });
    connect(m_take, &QPushButton::clicked, this, &CameraCapture::capture);
    connect(cancel, &QPushButton::clicked, this, [this] { finish(QString()); });
    m_camera->start();
}

void CameraCapture::showFrame(const QVideoFrame& frame) {
    const QImage image = frame.toImage();
    if (!image.isNull())
        m_viewfinder->setPixmap(
            QPixmap::fromImage(image.scaled(m_viewfinder->size(), Qt::KeepAspectRatio, Qt::FastTransformation)));
}

void CameraCapture::capture() {
    m_take->setEnabled(false);
    m_imageCapture->captureToFile(captureFilePath());
}

void CameraCapture::answer(const QString& filePath) {
    if (m_answered)
        return;
    m_answered = true;
    m_camera->stop();
    if (m_context)
        m_done(filePath);
}

void CameraCapture::finish(const QString& filePath) {
    answer(filePath);
    close();
}

void CameraCapture::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Back) {
        finish(QString());
        return;
    }
    QWidget::keyPressEvent(event);
}

void CameraCapture::closeEvent(QCloseEvent* event) {
    answer(QString());
    event->accept();
}
