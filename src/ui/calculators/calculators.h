#pragma once

#include "platform/view/View.h"

class calculators : public View {
    Q_OBJECT
public:
    calculators();
};
