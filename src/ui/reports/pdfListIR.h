#pragma once

#include "platform/Record.h"

#include <QWidget>

// A row of the saved-report list: the file's `name` with a PDF picture at the trailing end.
class pdfListIR : public QWidget {
    Q_OBJECT
public:
    explicit pdfListIR(const Record& row, QWidget* parent = nullptr);
};
