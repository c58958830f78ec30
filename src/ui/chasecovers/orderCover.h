#pragma once

#include "ui/chasecovers/ChaseCoverOrder.h"

// The order and quote of a one-hole design.
class orderCover : public ChaseCoverOrder {
    Q_OBJECT
public:
    orderCover();
};
