#pragma once

#include "ui/jobsheets/JobSheetSection.h"

// The wood stove: collar size and placement.
class jsWoodStove : public JobSheetSection {
    Q_OBJECT
public:
    jsWoodStove();
};
