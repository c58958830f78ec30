#pragma once

#include "platform/view/View.h"

// Starts a new design: one hole or two.
class SelectChase : public View {
    Q_OBJECT
public:
    SelectChase();
};
