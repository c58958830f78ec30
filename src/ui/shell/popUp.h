#pragma once

#include "ui/shell/FieldPopUp.h"

// The number panel of the chase-cover editors.
class popUp : public FieldPopUp {
    Q_OBJECT
public:
    popUp();
};
