#pragma once

#include "ui/chasecovers/ChaseCoverDetail.h"

// Two-hole design, read-only, with its actions.
class chaseData2 : public ChaseCoverDetail {
    Q_OBJECT
public:
    chaseData2();
};
