#include "ui/chasecovers/update1Chase.h"

update1Chase::update1Chase()
    : ChaseCoverEditor({"1 Hole Cover", Holes::One, Mode::Update, Cancel::PushList, false}) {}
