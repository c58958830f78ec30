#include "ui/inspections/checklists/MasonryFireplace.h"

MasonryFireplace::MasonryFireplace()
    : PartChecklistView(0) {}
