#include "ui/inspections/checklists/FactoryBuiltFireplace.h"

FactoryBuiltFireplace::FactoryBuiltFireplace()
    : PartChecklistView(6) {}
