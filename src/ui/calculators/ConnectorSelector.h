#pragma once

#include "platform/view/View.h"

class ConnectorSelector : public View {
    Q_OBJECT
public:
    ConnectorSelector();

    void btnChimneySizing_clickHandler();
    void btnConnectorSizing_clickHandler();
};
