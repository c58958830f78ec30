#pragma once

#include "ui/inspections/PartChecklistView.h"

// The checklist screen of the component type "Factory Built Chimney".
class FactoryBuiltChimney : public PartChecklistView {
    Q_OBJECT
public:
    FactoryBuiltChimney();
};
