#pragma once

#include "ui/inspections/PartChecklistView.h"

// The checklist screen of the component type "Woodstove or Insert".
class WoodStove : public PartChecklistView {
    Q_OBJECT
public:
    WoodStove();

protected:
    // The input focus goes to the list, not to the name field.
    QWidget* initialFocus() const override;
};
