#pragma once

#include "ui/inspections/PartChecklistView.h"

// The checklist screen of the component type "Factory Built Fireplace".
class FactoryBuiltFireplace : public PartChecklistView {
    Q_OBJECT
public:
    FactoryBuiltFireplace();
};
