#pragma once

#include "platform/view/View.h"

class phoneAndLinks : public View {
    Q_OBJECT
public:
    phoneAndLinks();
};
