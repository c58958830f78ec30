#pragma once

#include "platform/view/View.h"

class JobSheetMain : public View {
    Q_OBJECT
public:
    JobSheetMain();
};
