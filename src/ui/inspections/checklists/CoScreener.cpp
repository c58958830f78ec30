#include "ui/inspections/checklists/CoScreener.h"

CoScreener::CoScreener()
    : PartChecklistView(9) {}
