#include "platform/controls/DropDownList.h"

#include "platform/view/AppWindow.h"
#include "platform/view/Style.h"
#include "platform/view/View.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QScroller>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QVBoxLayout>

namespace {

constexpr int rowHeight = 56;
constexpr int captionPadding = 16;
constexpr int arrowWidth = 24;

// The dimmed cover over the screen that holds the open list. It follows the size of the screen,
// and closes on a tap beside the panel or on the device's back key (taken before the screen
// would be left).
class DropDownCover : public QWidget {
public:
    DropDownCover(QWidget* host, std::function<void()> onClose)
        : QWidget(host)
        , m_onClose(std::move(onClose)) {
        setObjectName(QStringLiteral("dropDownCover"));
        setAttribute(Qt::WA_StyledBackground);
        setStyleSheet(QStringLiteral("QWidget#dropDownCover { background: rgba(0, 0, 0, 90); }"
                                     "QWidget#dropDownPanel { background: #FFFFFF; border: 1px solid #D6D0C6;"
                                     " border-radius: 8px; }"));
        panel = new QWidget(this);
        panel->setObjectName(QStringLiteral("dropDownPanel"));
        panel->setAttribute(Qt::WA_StyledBackground);
        setGeometry(host->rect());
        host->installEventFilter(this);
        qApp->installEventFilter(this);
    }

    QWidget* panel;
    QListWidget* list = nullptr;
    QWidget* cancel = nullptr;

protected:
    void mousePressEvent(QMouseEvent* event) override {
        if (!panel->geometry().contains(event->position().toPoint()))
            m_onClose();
    }

    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        const int margin = 12;
        const int room = height() - 2 * margin;
        if (list) {
            // A short list shows all its rows; a long one fills the screen's height as a sheet.
            const int rowsHeight = list->count() * rowHeight + 2 * list->frameWidth();
            const QMargins margins = panel->layout()->contentsMargins();
            const int around =
                margins.top() + margins.bottom() + panel->layout()->spacing() + cancel->sizeHint().height();
            const int available = qMax(rowHeight, room - around);
            list->setFixedHeight(list->count() > DropDownList::visibleRows ? available : qMin(rowsHeight, available));
        }
        const int panelHeight = qMin(panel->sizeHint().height(), room);
        panel->setGeometry(margin, (height() - panelHeight) / 2, width() - 2 * margin, panelHeight);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == parentWidget() && event->type() == QEvent::Resize)
            setGeometry(parentWidget()->rect());
        if (event->type() == QEvent::KeyPress && isVisible()) {
            auto* widget = qobject_cast<QWidget*>(watched);
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (widget && widget->window() == window() && AppWindow::isBackKey(key)) {
                m_onClose();
                return true;
            }
        }
        return QWidget::eventFilter(watched, event);
    }

private:
    std::function<void()> m_onClose;
};

} // namespace

DropDownList::DropDownList(const QString& id, QWidget* parent)
    : QPushButton(parent) {
    setObjectName(id);
    setProperty("dropDown", true);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    QPalette colours = palette();
    colours.setColor(QPalette::Button, colourOf(Palette::white));
    setPalette(colours);
    connect(this, &QPushButton::clicked, this, &DropDownList::open);
    showChoice();
}

DropDownList::~DropDownList() {
    close();
}

void DropDownList::setRows(const QList<Record>& rows) {
    close();
    m_rows = rows;
    m_selected = -1;
    showChoice();
}

std::optional<Record> DropDownList::selectedItem() const {
    if (!hasSelection())
        return std::nullopt;
    return m_rows.at(m_selected);
}

void DropDownList::setSelectedIndex(int index) {
    m_selected = (index >= 0 && index < m_rows.size()) ? index : -1;
    showChoice();
}

void DropDownList::setPrompt(const QString& prompt) {
    m_prompt = prompt;
    showChoice();
}

void DropDownList::showChoice() {
    m_caption = hasSelection() ? m_rows.at(m_selected).value(QStringLiteral("label")).toString() : m_prompt;
    setText(m_caption + QStringLiteral("  \u25BE"));
    updateGeometry();
}

QRect DropDownList::captionRoom(int width) const {
    return QRect(0, 0, width, height()).adjusted(captionPadding, 4, -captionPadding - arrowWidth, -4);
}

QSize DropDownList::minimumSizeHint() const {
    return {arrowWidth + 2 * captionPadding + 48, QPushButton::minimumSizeHint().height()};
}

int DropDownList::heightForWidth(int width) const {
    const QRect room = captionRoom(width);
    const QRect needed = fontMetrics().boundingRect(QRect(0, 0, room.width(), 10000), Qt::TextWordWrap, m_caption);
    return qMax(QPushButton::sizeHint().height(), needed.height() + 16);
}

void DropDownList::paintEvent(QPaintEvent*) {
    // The choice wraps onto a second line rather than being cut; the arrow keeps the right edge.
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    painter.setPen(palette().color(QPalette::ButtonText));
    const QRect room = captionRoom(width());
    painter.drawText(room, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, m_caption);
    painter.drawText(room.adjusted(0, 0, arrowWidth, 0), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("\u25BE"));
}

QWidget* DropDownList::coverHost() const {
    for (QWidget* widget = parentWidget(); widget; widget = widget->parentWidget()) {
        if (auto* view = qobject_cast<View*>(widget))
            return view;
    }
    return window();
}

void DropDownList::open() {
    if (m_panel)
        return;
    auto* cover = new DropDownCover(coverHost(), [this] { close(); });
    auto* column = new QVBoxLayout(cover->panel);
    column->setContentsMargins(8, 8, 8, 8);
    column->setSpacing(8);

    auto* list = new QListWidget(cover->panel);
    list->setObjectName(QString::fromLatin1(rowsId));
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QScroller::grabGesture(list->viewport(), QScroller::TouchGesture);
    for (const Record& row : m_rows) {
        auto* item = new QListWidgetItem(row.value(QStringLiteral("label")).toString(), list);
        item->setSizeHint(QSize(0, rowHeight));
    }
    cover->list = list;
    connect(list, &QListWidget::itemClicked, this, [this, list](QListWidgetItem* item) { pick(list->row(item)); });
    column->addWidget(list);

    auto* cancel = new QPushButton(QStringLiteral("Cancel"), cover->panel);
    cancel->setObjectName(QString::fromLatin1(cancelId));
    connect(cancel, &QPushButton::clicked, this, &DropDownList::close);
    column->addWidget(cancel);
    cover->cancel = cancel;

    m_panel = cover;
    cover->show();
    cover->raise();
    if (hasSelection()) {
        list->setCurrentRow(m_selected);
        list->scrollToItem(list->item(m_selected), QAbstractItemView::PositionAtTop);
    }
    list->setFocus();
}

void DropDownList::close() {
    if (!m_panel)
        return;
    QWidget* cover = m_panel;
    m_panel = nullptr;
    cover->hide();
    cover->deleteLater();
}

void DropDownList::pick(int index) {
    close();
    if (index < 0 || index >= m_rows.size() || index == m_selected)
        return;
    m_selected = index;
    showChoice();
    emit changed(index);
}
