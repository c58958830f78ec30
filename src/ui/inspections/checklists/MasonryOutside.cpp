#include "ui/inspections/checklists/MasonryOutside.h"

MasonryOutside::MasonryOutside()
    : PartChecklistView(5) {}
