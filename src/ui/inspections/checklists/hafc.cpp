#include "ui/inspections/checklists/hafc.h"

hafc::hafc()
    : PartChecklistView(15) {
    useTextSize(12);
}
