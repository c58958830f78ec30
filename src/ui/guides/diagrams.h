#pragma once

#include "platform/view/View.h"

class diagrams : public View {
    Q_OBJECT
public:
    diagrams();
};
