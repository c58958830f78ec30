#pragma once

#include "ui/shell/FieldPopUp.h"

// The e-mail panel of the customer form.
class popUpEmail : public FieldPopUp {
    Q_OBJECT
public:
    popUpEmail();
};
