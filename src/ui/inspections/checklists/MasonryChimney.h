#pragma once

#include "ui/inspections/PartChecklistView.h"

// The checklist screen of the component type "Masonry Chimney/Flue".
class MasonryChimney : public PartChecklistView {
    Q_OBJECT
public:
    MasonryChimney();
};
