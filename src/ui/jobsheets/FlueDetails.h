#pragma once

#include "ui/jobsheets/JobSheetSection.h"

// The flues: size, height and appliance of up to three flues, and where the chimney stands.
class FlueDetails : public JobSheetSection {
    Q_OBJECT
public:
    FlueDetails();
};
