#include "platform/view/AppWindow.h"

#include "platform/view/Navigator.h"
#include "platform/view/Style.h"
#include "platform/view/View.h"
#include "platform/view/ViewChrome.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>

AppWindow::AppWindow(QWidget* parent)
    : QWidget(parent)
    , m_viewport(new QWidget(this)) {
    setObjectName(QStringLiteral("appWindow"));
    setWindowTitle(QStringLiteral("Flumora"));
    applyAppStyle();
    applyAppFont();
    setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_viewport);
    resize(480, 800);
    qApp->installEventFilter(this);
}

bool AppWindow::isBackKey(int key) {
    return key == Qt::Key_Escape || key == Qt::Key_Back;
}

bool AppWindow::isMenuKey(int key) {
    return key == Qt::Key_F10 || key == Qt::Key_Menu;
}

bool AppWindow::eventFilter(QObject* watched, QEvent* event) {
    // A long value shows from its start in an input the user is not editing; the user who comes
    // back to it (other than by a tap, which places the cursor) goes on typing at its end.
    if (auto* input = qobject_cast<QLineEdit*>(watched)) {
        if ((event->type() == QEvent::Show || event->type() == QEvent::FocusOut) && !input->hasFocus())
            input->setCursorPosition(0);
        else if (event->type() == QEvent::FocusIn && !input->hasSelectedText() &&
                 static_cast<QFocusEvent*>(event)->reason() != Qt::MouseFocusReason)
            input->end(false);
    }
    if (event->type() != QEvent::KeyPress || !m_navigator)
        return QWidget::eventFilter(watched, event);
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != this)
        return QWidget::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (isBackKey(key)) {
        View* view = m_navigator->activeView();
        // An open view menu is closed by the back key before any screen is left.
        if (view && view->chrome()->isViewMenuOpen())
            view->chrome()->closeViewMenu();
        else
            m_navigator->backKey();
        return true;
    }
    if (isMenuKey(key)) {
        m_navigator->menuKey();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
