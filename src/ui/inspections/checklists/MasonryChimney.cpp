#include "ui/inspections/checklists/MasonryChimney.h"

MasonryChimney::MasonryChimney()
    : PartChecklistView(3) {}
