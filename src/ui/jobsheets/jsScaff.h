#pragma once

#include "ui/jobsheets/JobSheetSection.h"

// The roof and scaffolding: pitch, shingles, long ladders and special notes.
class jsScaff : public JobSheetSection {
    Q_OBJECT
public:
    jsScaff();
};
