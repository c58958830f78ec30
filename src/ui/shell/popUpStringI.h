#pragma once

#include "ui/shell/FieldPopUp.h"

// The text panel of the customer form.
class popUpStringI : public FieldPopUp {
    Q_OBJECT
public:
    popUpStringI();
};
