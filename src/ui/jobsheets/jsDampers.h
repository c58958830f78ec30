#pragma once

#include "ui/jobsheets/JobSheetSection.h"

// The sizes of up to three dampers.
class jsDampers : public JobSheetSection {
    Q_OBJECT
public:
    jsDampers();
};
