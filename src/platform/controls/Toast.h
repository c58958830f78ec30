#pragma once

#include <QFrame>
#include <QPointer>

class View;

// A short-lived message over the lower part of a screen: a dark, half-transparent box with a
// light, centred text. Showing it is all there is: the toast places itself in the screen's
// element list and removes itself when its time-out has run. It belongs to its screen and goes
// with it; a time-out after that does nothing. Taps pass through it to the controls below. A toast
// shown while others are showing stands above them, never over them.
class Toast : public QFrame {
    Q_OBJECT
public:
    static void show(View* screen, const QString& text, int timeOut = 3000,
                     const QString& colour = QStringLiteral("#454545"), int width = 290, int height = 80);

private:
    Toast(View* screen, const QString& text, int timeOut, const QString& colour, int width, int height);
    void place(int width, int height);
    void insertIntoScreen();
    void timeOut();

    QPointer<View> m_screen;
};
