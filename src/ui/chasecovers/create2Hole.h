#pragma once

#include "ui/chasecovers/ChaseCoverEditor.h"

// Creates a two-hole design; the name field has the focus when it opens.
class create2Hole : public ChaseCoverEditor {
    Q_OBJECT
public:
    create2Hole();
};
