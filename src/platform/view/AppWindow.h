#pragma once

#include <QWidget>

class Navigator;

// The phone-sized top-level window: the view area on which the navigator shows its screens,
// the app's look, and the device keys (back: Escape or Back; menu: F10 or Menu).
class AppWindow : public QWidget {
    Q_OBJECT
public:
    explicit AppWindow(QWidget* parent = nullptr);

    QWidget* viewport() const { return m_viewport; }
    void setNavigator(Navigator* navigator) { m_navigator = navigator; }

    static bool isBackKey(int key);
    static bool isMenuKey(int key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_viewport;
    Navigator* m_navigator = nullptr;
};
