#include "ui/chasecovers/create1Hole.h"

create1Hole::create1Hole()
    : ChaseCoverEditor({"1 Hole Cover", Holes::One, Mode::Create, Cancel::ReplaceWithList, false}) {}
