#include "ui/inspections/checklists/MasonryChimneyTop.h"

MasonryChimneyTop::MasonryChimneyTop()
    : PartChecklistView(4) {}
