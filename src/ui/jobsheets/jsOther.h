#pragma once

#include "ui/jobsheets/JobSheetSection.h"

// Other work: replace cap, remove tiles, crown coat and water proofing.
class jsOther : public JobSheetSection {
    Q_OBJECT
public:
    jsOther();
};
