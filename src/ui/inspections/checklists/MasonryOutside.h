#pragma once

#include "ui/inspections/PartChecklistView.h"

// The checklist screen of the component type "Masonry Outside".
class MasonryOutside : public PartChecklistView {
    Q_OBJECT
public:
    MasonryOutside();
};
