#include "ui/inspections/checklists/Connectors.h"

Connectors::Connectors()
    : PartChecklistView(2) {}
