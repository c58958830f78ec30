#include "platform/view/ViewMenu.h"

#include "platform/view/ViewChrome.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

ViewMenu::ViewMenu(QWidget* view, const QList<ViewChrome::MenuItem>& items)
    : QWidget(view)
    , m_panel(new QWidget(this)) {
    setObjectName(QStringLiteral("viewMenu"));
    setAttribute(Qt::WA_StyledBackground);
    m_panel->setObjectName(QStringLiteral("viewMenuPanel"));
    m_panel->setAttribute(Qt::WA_StyledBackground);
    auto* column = new QVBoxLayout(m_panel);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(8);
    for (const ViewChrome::MenuItem& item : items) {
        auto* button = new QPushButton(item.caption, m_panel);
        button->setObjectName(item.id);
        button->setProperty("role", QStringLiteral("menuItem"));
        button->setMinimumHeight(56);
        connect(button, &QPushButton::clicked, this, [this, handler = item.handler] {
            hide();
            deleteLater();
            handler();
        });
        column->addWidget(button);
    }
    setGeometry(view->rect());
    view->installEventFilter(this);
}

void ViewMenu::mousePressEvent(QMouseEvent* event) {
    if (!m_panel->geometry().contains(event->position().toPoint())) {
        hide();
        deleteLater();
    }
}

void ViewMenu::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int panelHeight = m_panel->sizeHint().height();
    m_panel->setGeometry(0, height() - panelHeight, width(), panelHeight);
}

bool ViewMenu::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}
