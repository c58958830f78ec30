#pragma once

#include "ui/inspections/PartChecklistView.h"

// The checklist screen of the component type "Factory Built Fireplace System".
class FactoryFireplaceSystem : public PartChecklistView {
    Q_OBJECT
public:
    FactoryFireplaceSystem();
};
