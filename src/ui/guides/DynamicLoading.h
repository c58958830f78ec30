#pragma once

#include "ui/guides/PictureTextPage.h"

#include <QSize>

// Dynamic Wind Loading: the wind-loading picture with advice that the page writes into the text
// area of the display's shape each time it becomes the top screen and on every change of size.
class DynamicLoading : public PictureTextPage {
    Q_OBJECT
public:
    DynamicLoading();
    static QString adviceText();

protected:
    void activate() override;
    void enterState(const QString& state) override;
    void sizeChanged() override;

private:
    void resizeSwv();

    QSize m_menuButtonMinimum;
    QSize m_menuButtonMaximum;
};
