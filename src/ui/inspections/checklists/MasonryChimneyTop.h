#pragma once

#include "ui/inspections/PartChecklistView.h"

// The checklist screen of the component type "Masonry Chimney Top".
class MasonryChimneyTop : public PartChecklistView {
    Q_OBJECT
public:
    MasonryChimneyTop();
};
