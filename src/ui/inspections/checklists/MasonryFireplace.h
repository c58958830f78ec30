#pragma once

#include "ui/inspections/PartChecklistView.h"

// The checklist screen of the component type "Masonry Fireplace".
class MasonryFireplace : public PartChecklistView {
    Q_OBJECT
public:
    MasonryFireplace();
};
