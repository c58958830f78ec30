#pragma once

#include "platform/view/View.h"

class oilLiningCharts : public View {
    Q_OBJECT
public:
    oilLiningCharts();
};
