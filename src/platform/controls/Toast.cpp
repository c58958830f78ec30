#include "platform/controls/Toast.h"

#include "platform/view/View.h"

#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

void Toast::show(View* screen, const QString& text, int timeOut, const QString& colour, int width, int height) {
    if (screen)
        new Toast(screen, text, timeOut, colour, width, height);
}

Toast::Toast(View* screen, const QString& text, int timeOut, const QString& colour, int width, int height)
    : m_screen(screen) {
    auto* timer = new QTimer(this);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, this, &Toast::timeOut);
    timer->start(timeOut);

    setObjectName(QStringLiteral("toast"));
    setAttribute(Qt::WA_StyledBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    QColor background(colour);
    background.setAlphaF(0.75);
    setStyleSheet(QStringLiteral("Toast { background: rgba(%1, %2, %3, 0.75); border: none; border-radius: 7px; }"
                                 "QLabel { color: #EDEDED; font-size: 18px; background: transparent; }")
                      .arg(background.red())
                      .arg(background.green())
                      .arg(background.blue()));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 5, 0, 0);
    layout->setAlignment(Qt::AlignCenter);
    auto* label = new QLabel(text);
    label->setObjectName(QStringLiteral("toastText"));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setFixedWidth(width - 10);
    layout->addWidget(label, 0, Qt::AlignCenter);

    place(width, height);
    insertIntoScreen();
}

void Toast::place(int width, int height) {
    // Centred across the screen, its middle at three quarters of the screen's height; the
    // screen's coordinates are mapped into the body that holds the elements. A toast that is
    // still showing keeps its place, and the new one stands above it so that both can be read.
    const QPoint inScreen(m_screen->width() / 2 - width / 2, m_screen->height() * 3 / 4 - height / 2);
    QRect box(m_screen->body()->mapFrom(m_screen.data(), inScreen), QSize(width, height));
    const int gap = 8;
    for (bool moved = true; moved;) {
        moved = false;
        for (int i = 0; i < m_screen->numElements(); ++i) {
            auto* other = qobject_cast<Toast*>(m_screen->elementAt(i));
            if (other && other != this && other->geometry().intersects(box.adjusted(0, -gap + 1, 0, gap - 1))) {
                box.moveBottom(other->geometry().top() - gap - 1);
                moved = true;
            }
        }
    }
    setGeometry(box);
}

void Toast::insertIntoScreen() {
    // An earlier toast that is still last stays on top until it goes.
    const int last = m_screen->numElements() - 1;
    const bool lastIsToast = qobject_cast<Toast*>(m_screen->elementAt(last)) != nullptr;
    m_screen->addElementAt(this, lastIsToast ? last : last + 1, View::Placement::Free);
}

void Toast::timeOut() {
    if (m_screen && m_screen->elementIndex(this) >= 0)
        m_screen->removeElement(this);
}
