#pragma once

#include "platform/view/View.h"

class BTUSelector : public View {
    Q_OBJECT
public:
    BTUSelector();

    void btnChimneySizing_clickHandler();
    void btnConnectorSizing_clickHandler();
};
