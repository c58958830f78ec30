#include "ui/chasecovers/order2Cover.h"

order2Cover::order2Cover()
    : ChaseCoverOrder({OrderSheet::Holes::Two, "assets/chase2.jpg"}) {}
