#include "ui/guides/DynamicLoading.h"

#include "platform/view/Application.h"
#include "platform/view/ViewChrome.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace {
QPushButton* menuButton(const View* view) {
    return view->chrome()->findChild<QPushButton*>(QStringLiteral("visitus"));
}
} // namespace

DynamicLoading::DynamicLoading()
    : PictureTextPage(QStringLiteral("Dynamic Wind Loading"), QStringLiteral("assets/windLoading.png"), QString()) {
    if (QPushButton* button = menuButton(this)) {
        m_menuButtonMinimum = button->minimumSize();
        m_menuButtonMaximum = button->maximumSize();
    }
    enterState(currentState());
}

QString DynamicLoading::adviceText() {
    return pageText(QStringLiteral("DynamicLoading"));
}

void DynamicLoading::activate() {
    Application::instance()->sendTrack(QStringLiteral("Dynamic Wind Loading"));
    resizeSwv();
}

void DynamicLoading::enterState(const QString& state) {
    PictureTextPage::enterState(state);
    QPushButton* button = menuButton(this);
    if (!button || m_menuButtonMaximum.isEmpty())
        return;
    if (state == QLatin1String("landscape")) {
        button->setFixedSize(93, 50);
    } else {
        button->setMinimumSize(m_menuButtonMinimum);
        button->setMaximumSize(m_menuButtonMaximum);
    }
}

void DynamicLoading::sizeChanged() {
    resizeSwv();
}

void DynamicLoading::resizeSwv() {
    const QSize display = window()->size();
    if (display.width() > display.height()) {
        if (ta1())
            ta1()->setPlainText(adviceText());
    } else if (display.height() > display.width()) {
        if (ta2())
            ta2()->setPlainText(adviceText());
    }
}
