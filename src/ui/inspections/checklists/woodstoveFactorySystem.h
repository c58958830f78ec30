#pragma once

#include "ui/inspections/PartChecklistView.h"

// The checklist screen of the component type "Woodstove - Factory Built Chimney".
class woodstoveFactorySystem : public PartChecklistView {
    Q_OBJECT
public:
    woodstoveFactorySystem();
};
