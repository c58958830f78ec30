#pragma once

#include "ui/inspections/PartChecklistView.h"

// The checklist screen of the component type "Masonry Fireplace System".
class MasonryFireplaceSystem : public PartChecklistView {
    Q_OBJECT
public:
    MasonryFireplaceSystem();
};
