#pragma once

#include "ui/inspections/PartChecklistView.h"

// The checklist screen of the component type "Heating Appliance(s) - Factory Chimney".
class hafc : public PartChecklistView {
    Q_OBJECT
public:
    hafc();
};
