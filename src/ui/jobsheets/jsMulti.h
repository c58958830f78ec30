#pragma once

#include "ui/jobsheets/JobSheetSection.h"

// The multi-flue cap: the dimensions A, B, a and b of the drawing and the tallest tile.
class jsMulti : public JobSheetSection {
    Q_OBJECT
public:
    jsMulti();
};
