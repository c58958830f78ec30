#pragma once

#include "platform/view/View.h"

class businessInfoMain : public View {
    Q_OBJECT
public:
    businessInfoMain();
};
