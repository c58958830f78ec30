#pragma once

#include "ui/chasecovers/ChaseCoverEditor.h"

// Creates a one-hole design.
class create1Hole : public ChaseCoverEditor {
    Q_OBJECT
public:
    create1Hole();
};
