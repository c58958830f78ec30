#include "ui/inspections/checklists/FactoryFireplaceSystem.h"

FactoryFireplaceSystem::FactoryFireplaceSystem()
    : PartChecklistView(11) {}
