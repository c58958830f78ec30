#pragma once

#include "ui/inspections/PartChecklistView.h"

// The checklist screen of the component type "Connectors".
class Connectors : public PartChecklistView {
    Q_OBJECT
public:
    Connectors();
};
