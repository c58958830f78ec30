#include "ui/inspections/checklists/FactoryBuiltChimneyTop.h"

FactoryBuiltChimneyTop::FactoryBuiltChimneyTop()
    : PartChecklistView(8) {}
