#pragma once

#include "ui/inspections/PartChecklistView.h"

// The checklist screen of the component type "Factory Built Chimney Top".
class FactoryBuiltChimneyTop : public PartChecklistView {
    Q_OBJECT
public:
    FactoryBuiltChimneyTop();

protected:
    // The name stays editable, also for a component opened from its card.
    bool locksName() const override { return false; }
};
