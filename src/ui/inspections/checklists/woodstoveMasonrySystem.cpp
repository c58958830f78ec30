#include "ui/inspections/checklists/woodstoveMasonrySystem.h"

woodstoveMasonrySystem::woodstoveMasonrySystem()
    : PartChecklistView(12) {}
