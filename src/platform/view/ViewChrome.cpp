#include "platform/view/ViewChrome.h"

#include "platform/view/Assets.h"
#include "platform/view/Style.h"
#include "platform/view/ViewMenu.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

ViewChrome::ViewChrome(QWidget* view)
    : QFrame(view)
    , m_navigation(new QHBoxLayout)
    , m_title(new QLabel(this))
    , m_actions(new QHBoxLayout) {
    setObjectName(QStringLiteral("actionBar"));
    setFixedHeight(64);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, colourOf(Palette::actionBar));
    colours.setColor(QPalette::WindowText, colourOf(Palette::white));
    setPalette(colours);
    setAutoFillBackground(true);
    m_title->setObjectName(QStringLiteral("viewTitle"));
    m_title->setMinimumWidth(0);
    m_title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // A long title takes further lines, and a smaller size when they are not enough.
    m_title->setWordWrap(true);
    m_title->installEventFilter(this);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    layout->addLayout(m_navigation);
    layout->addSpacing(8);
    layout->addWidget(m_title, 1);
    layout->addLayout(m_actions);
}

QString ViewChrome::title() const {
    return m_title->text();
}

void ViewChrome::setTitle(const QString& title) {
    m_title->setText(title);
    fitTitle();
}

QFont ViewChrome::titleFont(int pixelSize) const {
    QFont font = m_title->font();
    font.setPixelSize(pixelSize);
    font.setBold(true);
    return font;
}

void ViewChrome::fitTitle() {
    const QRect room = m_title->contentsRect();
    if (room.width() <= 0)
        return;
    int size = 20;
    for (; size > 12; size -= 2) {
        const QRect needed = QFontMetrics(titleFont(size))
                                 .boundingRect(QRect(0, 0, room.width(), 10000), Qt::TextWordWrap, m_title->text());
        if (needed.width() <= room.width() && needed.height() <= room.height())
            break;
    }
    // The title's own size, so that a screen's text size never reaches the bar.
    if (m_title->font().pixelSize() != size || !m_title->font().bold())
        m_title->setFont(titleFont(size));
}

bool ViewChrome::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_title && event->type() == QEvent::Resize)
        fitTitle();
    return QFrame::eventFilter(watched, event);
}

void ViewChrome::setActionBarVisible(bool visible) {
    setVisible(visible);
}

bool ViewChrome::isActionBarVisible() const {
    return !isHidden();
}

QPushButton* ViewChrome::makeButton(const QString& id, const QString& caption, const QString& iconPath,
                                    std::function<void()> onClick) {
    auto* button = new QPushButton(this);
    button->setObjectName(id);
    button->setProperty("role", QStringLiteral("bar"));
    // The bar's own size, so that a screen's text size never reaches the bar.
    QFont font = button->font();
    font.setPixelSize(16);
    button->setFont(font);
    button->setMinimumSize(56, 56);
    button->setAccessibleName(caption);
    const QIcon icon = assetIcon(iconPath);
    if (icon.isNull()) {
        button->setText(caption);
    } else {
        button->setIcon(icon);
        button->setIconSize(QSize(32, 32));
        button->setToolTip(caption);
    }
    connect(button, &QPushButton::clicked, this, [onClick = std::move(onClick)] { onClick(); });
    return button;
}

QPushButton* ViewChrome::addNavigationButton(const QString& id, const QString& caption, const QString& iconPath,
                                             std::function<void()> onClick) {
    QPushButton* button = makeButton(id, caption, iconPath, std::move(onClick));
    m_navigation->addWidget(button);
    return button;
}

QPushButton* ViewChrome::addActionButton(const QString& id, const QString& caption, const QString& iconPath,
                                         std::function<void()> onClick) {
    QPushButton* button = makeButton(id, caption, iconPath, std::move(onClick));
    m_actions->addWidget(button);
    return button;
}

void ViewChrome::addActionWidget(QWidget* widget) {
    widget->setParent(this);
    m_actions->addWidget(widget);
}

void ViewChrome::setMenuItems(const QList<MenuItem>& items) {
    m_items = items;
}

void ViewChrome::openViewMenu() {
    if (m_items.isEmpty() || isViewMenuOpen())
        return;
    m_menu = new ViewMenu(parentWidget(), m_items);
    connect(m_menu, &QObject::destroyed, this, [this] { m_menu = nullptr; });
    m_menu->show();
    m_menu->raise();
}

void ViewChrome::closeViewMenu() {
    if (m_menu) {
        m_menu->hide();
        m_menu->deleteLater();
        m_menu = nullptr;
    }
}

bool ViewChrome::isViewMenuOpen() const {
    return m_menu && m_menu->isVisible();
}

void ViewChrome::raiseViewMenu() {
    if (m_menu)
        m_menu->raise();
}
