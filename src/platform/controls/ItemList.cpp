#include "platform/controls/ItemList.h"

#include "platform/view/Assets.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScroller>
#include <QSignalBlocker>
#include <QVBoxLayout>

ItemList::ItemList(QWidget* parent)
    : QListWidget(parent)
    , m_renderer(iconLabelMessage(QStringLiteral("label"))) {
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(false);
    QScroller::grabGesture(viewport(), QScroller::LeftMouseButtonGesture);
    connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { emit changed(row(item)); });
}

ItemList::Renderer ItemList::iconLabelMessage(const QString& labelField, const QString& messageField,
                                              const QString& iconField, int iconSize) {
    return [=](const Record& row, int) {
        auto* cell = new QWidget;
        auto* line = new QHBoxLayout(cell);
        line->setContentsMargins(12, 8, 12, 8);
        line->setSpacing(12);
        const QString iconPath = iconField.isEmpty() ? QString() : row.value(iconField).toString();
        if (!iconPath.isEmpty()) {
            auto* icon = new QLabel;
            icon->setObjectName(QStringLiteral("icon"));
            icon->setFixedSize(iconSize, iconSize);
            icon->setPixmap(
                assetPixmap(iconPath).scaled(iconSize, iconSize, Qt::KeepAspectRatio, Qt::SmoothTransformation));
            line->addWidget(icon, 0, Qt::AlignVCenter);
        }
        auto* texts = new QVBoxLayout;
        texts->setSpacing(2);
        auto* label = new QLabel(row.value(labelField).toString());
        label->setObjectName(QStringLiteral("label"));
        label->setWordWrap(true);
        label->setStyleSheet(QStringLiteral("font-size: 20px;"));
        texts->addWidget(label);
        const QString message = messageField.isEmpty() ? QString() : row.value(messageField).toString();
        if (!message.isEmpty()) {
            auto* messageLabel = new QLabel(message);
            messageLabel->setObjectName(QStringLiteral("message"));
            messageLabel->setWordWrap(true);
            messageLabel->setStyleSheet(QStringLiteral("font-size: 14px; color: #4A4A4A;"));
            texts->addWidget(messageLabel);
        }
        line->addLayout(texts, 1);
        cell->setMinimumHeight(56);
        return cell;
    };
}

void ItemList::setRenderer(Renderer renderer) {
    m_renderer = std::move(renderer);
    rebuild();
}

void ItemList::setRows(const QList<Record>& rows) {
    m_rows = rows;
    rebuild();
}

Record ItemList::selectedRow() const {
    const int index = currentRow();
    return index >= 0 && index < m_rows.size() ? m_rows.at(index) : Record();
}

void ItemList::setSelectedIndex(int index) {
    const QSignalBlocker blocker(this);
    setCurrentRow(index);
}

void ItemList::rebuild() {
    const QSignalBlocker blocker(this);
    clear();
    for (int i = 0; i < m_rows.size(); ++i) {
        auto* item = new QListWidgetItem(this);
        setItemWidget(item, m_renderer(m_rows.at(i), i));
    }
    fitRowHeights();
}

void ItemList::fitRowHeights() {
    // Wrapped labels need the row's real width to know their height.
    const int width = viewport()->width();
    for (int i = 0; i < count(); ++i) {
        QWidget* cell = itemWidget(item(i));
        if (!cell)
            continue;
        const int height = cell->hasHeightForWidth() ? cell->heightForWidth(width) : cell->sizeHint().height();
        item(i)->setSizeHint(QSize(0, qMax(56, height)));
    }
}

void ItemList::resizeEvent(QResizeEvent* event) {
    QListWidget::resizeEvent(event);
    fitRowHeights();
}
