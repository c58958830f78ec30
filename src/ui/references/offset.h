#pragma once

#include "platform/view/View.h"

// The factory-built chimney offset chart for 15° and 30° elbow pairs.
class offset : public View {
    Q_OBJECT
public:
    offset();

protected:
    void creationComplete() override;

private:
    void view1_creationCompleteHandler();
};
