#pragma once

#include "ui/jobsheets/JobSheetSection.h"

// The sheet's free notes.
class jsNotes : public JobSheetSection {
    Q_OBJECT
public:
    jsNotes();
};
