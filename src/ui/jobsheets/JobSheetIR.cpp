#include "ui/jobsheets/JobSheetIR.h"

#include <QPainter>

namespace {
constexpr int rowHeight = 56;
constexpr int margin = 12;
constexpr int labelSize = 20;
} // namespace

QString JobSheetIR::label(const Record& row) {
    const QString name = row.value(QStringLiteral("cName")).toString();
    const QString phone = row.value(QStringLiteral("phone")).toString();
    return phone.isEmpty() ? name : name + QStringLiteral("  \u2014  ") + phone;
}

void JobSheetIR::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QStyleOptionViewItem background = option;
    initStyleOption(&background, index);
    background.text.clear();
    option.widget->style()->drawControl(QStyle::CE_ItemViewItem, &background, painter, option.widget);
    painter->save();
    QFont font = option.font;
    font.setPixelSize(labelSize);
    painter->setFont(font);
    painter->setPen(option.palette.color(QPalette::Text));
    const QRect area = option.rect.adjusted(margin, 0, -margin, 0);
    const QString text =
        painter->fontMetrics().elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight, area.width());
    painter->drawText(area, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
    painter->restore();
}

QSize JobSheetIR::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    return QSize(QStyledItemDelegate::sizeHint(option, index).width(), rowHeight);
}
