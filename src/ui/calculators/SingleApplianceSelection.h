#pragma once

#include "platform/view/View.h"

class SingleApplianceSelection : public View {
    Q_OBJECT
public:
    SingleApplianceSelection();

    void s34_clickHandler();
    void s56_clickHandler();
    void s78_clickHandler();
    void d34_clickHandler();
    void d56_clickHandler();
    void d78_clickHandler();
};
