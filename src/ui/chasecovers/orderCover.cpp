#include "ui/chasecovers/orderCover.h"

orderCover::orderCover()
    : ChaseCoverOrder({OrderSheet::Holes::One, "assets/chase1.jpg"}) {}
