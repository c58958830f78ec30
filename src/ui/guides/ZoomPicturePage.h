#pragma once

#include "platform/view/View.h"

class Picture;

// A diagram that the user enlarges or shrinks with a pinch: one picture `img`, which starts at
// the page's scale on both axes each time the page is created and scrolls when it outgrows the page.
class ZoomPicturePage : public View {
    Q_OBJECT
public:
    Picture* img() const { return m_img; }

protected:
    struct Setup {
        QString title;
        QString pingName;
        QString picturePath;
        double startScale;
        bool smoothing;
    };
    explicit ZoomPicturePage(const Setup& setup);

    void creationComplete() override;

private:
    void init();
    void onZoom(qreal scaleX, qreal scaleY);

    Setup m_setup;
    Picture* m_img;
};
