#include "ui/chasecovers/chaseData2.h"

#include "ui/chasecovers/order2Cover.h"
#include "ui/chasecovers/update2Chase.h"

chaseData2::chaseData2()
    : ChaseCoverDetail({"assets/chase2.png",
                        {{"Width (W):", "W"},
                         {"Length (L):", "L"},
                         {"Diameter (D):", "D1"},
                         {"a1:", "a1"},
                         {"a2:", "a2"},
                         {"Diameter (D2):", "D2"},
                         {"b1:", "b1"},
                         {"b2:", "b2"},
                         {"Skirt Height:", "skirt"},
                         {"Collar Height:", "collar"},
                         {"Drip Ledge:", "dripLedge"},
                         {"Cross Break:", "xBend"}},
                        [] { return static_cast<View*>(new update2Chase); },
                        [] { return static_cast<View*>(new order2Cover); }}) {}
