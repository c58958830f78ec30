#pragma once

#include "platform/view/View.h"

class SingleMultiSelector : public View {
    Q_OBJECT
public:
    SingleMultiSelector();

    void btnConnectorSizing_clickHandler();
    void btnChimneySizing_clickHandler();
    void button2_clickHandler();
};
