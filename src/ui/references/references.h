#pragma once

#include "platform/view/View.h"

class references : public View {
    Q_OBJECT
public:
    references();
};
