#pragma once

#include "ui/jobsheets/JobSheetSection.h"

// The fireplace opening: its size, the length to the bottom tile and whether it narrows or changes.
class Fireplace : public JobSheetSection {
    Q_OBJECT
public:
    Fireplace();
};
