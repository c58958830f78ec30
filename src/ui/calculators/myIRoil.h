#pragma once

#include "platform/Record.h"

#include <QWidget>

// A row of the oil chart results: the liner size ("6 in.") beside its chart value.
class myIRoil : public QWidget {
    Q_OBJECT
public:
    explicit myIRoil(const Record& row, QWidget* parent = nullptr);
};
