#pragma once

#include "platform/Record.h"

#include <QWidget>

// A row of the job sheet list: one label with the customer's name and telephone.
class JobSheetIR : public QWidget {
    Q_OBJECT
public:
    explicit JobSheetIR(const Record& row, QWidget* parent = nullptr);
};
