#pragma once

#include "ui/inspections/PartChecklistView.h"

// The checklist screen of the component type "Heating Appliance(s) - Masonry Chimney".
class hamc : public PartChecklistView {
    Q_OBJECT
public:
    hamc();
};
