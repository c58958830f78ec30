#pragma once

#include "ui/chasecovers/ChaseCoverOrder.h"

// The order and quote of a two-hole design.
class order2Cover : public ChaseCoverOrder {
    Q_OBJECT
public:
    order2Cover();
};
