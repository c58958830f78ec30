#include "ui/inspections/checklists/WoodStove.h"

WoodStove::WoodStove()
    : PartChecklistView(1) {}

QWidget* WoodStove::initialFocus() const {
    return list();
}
