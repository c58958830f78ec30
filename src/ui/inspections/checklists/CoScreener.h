#pragma once

#include "ui/inspections/PartChecklistView.h"

// The checklist screen of the component type "Carbon Monoxide Screener".
class CoScreener : public PartChecklistView {
    Q_OBJECT
public:
    CoScreener();
};
