#pragma once

#include "platform/view/ViewChrome.h"

#include <QWidget>

// The view menu as a bottom sheet: a dimmed cover over the whole screen with the items in a
// panel along the bottom. A tap beside the panel closes it; choosing an item closes it and
// runs the item's handler.
class ViewMenu : public QWidget {
    Q_OBJECT
public:
    ViewMenu(QWidget* view, const QList<ViewChrome::MenuItem>& items);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_panel;
};
