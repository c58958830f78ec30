#pragma once

#include "platform/view/View.h"

class InspectionMain : public View {
    Q_OBJECT
public:
    InspectionMain();
};
