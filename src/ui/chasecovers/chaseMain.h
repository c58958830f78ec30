#pragma once

#include "platform/view/View.h"

class chaseMain : public View {
    Q_OBJECT
public:
    chaseMain();
};
