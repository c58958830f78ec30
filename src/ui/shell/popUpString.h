#pragma once

#include "ui/shell/FieldPopUp.h"

// The text panel of the chase-cover editors.
class popUpString : public FieldPopUp {
    Q_OBJECT
public:
    popUpString();
};
