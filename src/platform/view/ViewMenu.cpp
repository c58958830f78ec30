#include "platform/view/ViewMenu.h"

#include "platform/view/Style.h"
#include "platform/view/ViewChrome.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

ViewMenu::ViewMenu(QWidget* view, const QList<ViewChrome::MenuItem>& items)
    : QWidget(view)
    , m_panel(new QWidget(this)) {
    setObjectName(QStringLiteral("viewMenu"));
    m_panel->setObjectName(QStringLiteral("viewMenuPanel"));
    QPalette panelColours = m_panel->palette();
    panelColours.setColor(QPalette::Window, colourOf(Palette::white));
    m_panel->setPalette(panelColours);
    m_panel->setAutoFillBackground(true);
    auto* column = new QVBoxLayout(m_panel);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(8);
    for (const ViewChrome::MenuItem& item : items) {
        auto* button = new QPushButton(item.caption, m_panel);
        button->setObjectName(item.id);
        button->setProperty("role", QStringLiteral("menuItem"));
        QFont font = button->font();
        font.setPixelSize(20);
        button->setFont(font);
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

// The screen dimmed under the panel, and a thin rule along the panel's top.
void ViewMenu::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0, 0, 0, 90));
    const QRect panel = m_panel->geometry();
    painter.fillRect(QRect(panel.left(), panel.top() - 1, panel.width(), 1), colourOf(Palette::cardBorder));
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
