#include "ui/inspections/checklists/hamc.h"

hamc::hamc()
    : PartChecklistView(14) {
    useTextSize(12);
}
