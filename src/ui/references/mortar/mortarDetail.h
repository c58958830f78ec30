#pragma once

#include "platform/view/View.h"

// One mortar type: its mix, where it is used and its strength.
class mortarDetail : public View {
    Q_OBJECT
public:
    mortarDetail();

protected:
    void creationComplete() override;
};
