#include "ui/inspections/checklists/MasonryFireplaceSystem.h"

MasonryFireplaceSystem::MasonryFireplaceSystem()
    : PartChecklistView(10) {}
