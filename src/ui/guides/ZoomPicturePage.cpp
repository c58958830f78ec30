#include "ui/guides/ZoomPicturePage.h"

#include "platform/controls/Picture.h"
#include "platform/view/Application.h"
#include "platform/view/Assets.h"
#include "ui/shell/Chrome.h"

#include <QScrollArea>
#include <QScroller>

ZoomPicturePage::ZoomPicturePage(const Setup& setup)
    : m_setup(setup)
    , m_img(new Picture(QStringLiteral("img"))) {
    setTitle(setup.title);
    Chrome::standard(this);
    setStyleSheet(QStringLiteral("QScrollArea#pictureArea, QScrollArea#pictureArea > QWidget > QWidget "
                                 "{ background: #FFFFFF; }"));

    m_img->setPixmap(assetPixmap(setup.picturePath));
    auto* area = new QScrollArea;
    area->setObjectName(QStringLiteral("pictureArea"));
    area->setFrameShape(QFrame::NoFrame);
    area->setAlignment(Qt::AlignCenter);
    area->setWidgetResizable(false);
    area->setWidget(m_img);
    // A drag scrolls a picture that has grown beyond the page.
    QScroller::grabGesture(area->viewport(), QScroller::LeftMouseButtonGesture);
    addElement(area);
}

void ZoomPicturePage::creationComplete() {
    init();
}

void ZoomPicturePage::init() {
    TouchInput::setGestureMode();
    m_img->setScaleX(m_setup.startScale);
    m_img->setScaleY(m_setup.startScale);
    m_img->setSmoothing(m_setup.smoothing);
    connect(m_img, &Picture::zoom, this, &ZoomPicturePage::onZoom);
    Application::instance()->sendTrack(m_setup.pingName);
}

void ZoomPicturePage::onZoom(qreal scaleX, qreal scaleY) {
    m_img->setScaleX(m_img->scaleX() * scaleX);
    m_img->setScaleY(m_img->scaleY() * scaleY);
}
