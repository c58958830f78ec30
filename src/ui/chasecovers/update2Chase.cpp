#include "ui/chasecovers/update2Chase.h"

update2Chase::update2Chase()
    : ChaseCoverEditor({"2 Hole Cover", Holes::Two, Mode::Update, Cancel::ReplaceWithList, false}) {}
