#pragma once

#include "platform/Record.h"

#include <QStyledItemDelegate>

// Draws a row of the job sheet list: one label with the customer's name and telephone. Rows are
// painted rather than built as widgets, so a list of a thousand sheets still opens at once.
class JobSheetIR : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The label of a sheet's row.
    static QString label(const Record& row);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
