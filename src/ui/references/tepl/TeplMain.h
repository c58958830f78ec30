#pragma once

#include "platform/view/View.h"

// Total equivalent pipe length of pellet vents: fitting equivalents, a worked example, 3 in or 4 in.
class TeplMain : public View {
    Q_OBJECT
public:
    TeplMain();

protected:
    void creationComplete() override;

private:
    void view1_creationCompleteHandler();
};
