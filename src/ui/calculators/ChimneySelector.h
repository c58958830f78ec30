#pragma once

#include "platform/view/View.h"

class ChimneySelector : public View {
    Q_OBJECT
public:
    ChimneySelector();

    void creationComplete() override;
    void btnChimneySizing_clickHandler();
    void btnConnectorSizing_clickHandler();
};
