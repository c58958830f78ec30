#pragma once

#include "platform/view/View.h"

class gasReduction : public View {
    Q_OBJECT
public:
    gasReduction();
};
