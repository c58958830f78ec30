#pragma once

#include "platform/Record.h"

#include <QWidget>

// A row of the chase-cover list: one label with the design's name.
class chaseCoverIR : public QWidget {
    Q_OBJECT
public:
    explicit chaseCoverIR(const Record& row, QWidget* parent = nullptr);
};
