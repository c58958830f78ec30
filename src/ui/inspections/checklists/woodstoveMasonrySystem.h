#pragma once

#include "ui/inspections/PartChecklistView.h"

// The checklist screen of the component type "Woodstove - Masonry Chimney".
class woodstoveMasonrySystem : public PartChecklistView {
    Q_OBJECT
public:
    woodstoveMasonrySystem();
};
