#pragma once

#include "ui/shell/FieldPopUp.h"

// The number panel of the customer form.
class popUpI : public FieldPopUp {
    Q_OBJECT
public:
    popUpI();
};
