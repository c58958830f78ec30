#include "ui/chasecovers/create2Hole.h"

create2Hole::create2Hole()
    : ChaseCoverEditor({"2 Hole Cover", Holes::Two, Mode::Create, Cancel::ReplaceWithList, true}) {}
