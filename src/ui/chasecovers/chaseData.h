#pragma once

#include "ui/chasecovers/ChaseCoverDetail.h"

// One-hole design, read-only, with its actions.
class chaseData : public ChaseCoverDetail {
    Q_OBJECT
public:
    chaseData();
};
