#pragma once

#include "platform/view/View.h"

// The chimney fan sizer's read-me: what the sizer shows, a way into it and to the fan maker's
// online sizer.
class exhaustoDesc : public View {
    Q_OBJECT
public:
    exhaustoDesc();

    void btnCalc_clickHandler();
    void btnOnline_clickHandler();
    void btnBack_clickHandler();
};
