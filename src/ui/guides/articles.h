#pragma once

#include "platform/Record.h"

#include <QWidget>

// Row renderer of the Useful Articles list: the label (`sName`) over its message (`sMess`), and
// the guides picture at the row's trailing end.
class articles : public QWidget {
    Q_OBJECT
public:
    explicit articles(const Record& row, QWidget* parent = nullptr);
};
