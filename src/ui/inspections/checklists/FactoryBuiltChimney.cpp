#include "ui/inspections/checklists/FactoryBuiltChimney.h"

FactoryBuiltChimney::FactoryBuiltChimney()
    : PartChecklistView(7) {}
