#pragma once

#include "platform/Record.h"

#include <QWidget>

// A row of the telephone and link directory: the entry's name, its number beside the phone
// icon and its web address beside the globe icon.
class PhoneLinkIR : public QWidget {
    Q_OBJECT
public:
    explicit PhoneLinkIR(const Record& entry, QWidget* parent = nullptr);

    static constexpr int rowHeight = 175;

    // Every row is rowHeight high, however its texts wrap.
    bool hasHeightForWidth() const override { return false; }
    QSize sizeHint() const override { return {QWidget::sizeHint().width(), rowHeight}; }
};
