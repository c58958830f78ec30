#include "ui/chasecovers/chaseData.h"

#include "ui/chasecovers/orderCover.h"
#include "ui/chasecovers/update1Chase.h"

chaseData::chaseData()
    : ChaseCoverDetail({"assets/chase1.png",
                        {{"Width (W):", "W"},
                         {"Length (L):", "L"},
                         {"Diameter (D):", "D1"},
                         {"a1:", "a1"},
                         {"a2:", "a2"},
                         {"Skirt Height:", "skirt"},
                         {"Collar Height:", "collar"},
                         {"Drip Ledge:", "dripLedge"},
                         {"Cross Break:", "xBend"}},
                        [] { return static_cast<View*>(new update1Chase); },
                        [] { return static_cast<View*>(new orderCover); }}) {}
