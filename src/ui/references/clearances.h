#pragma once

#include "platform/view/View.h"

// Clearances to combustibles: connectors, masonry chimneys and fireplaces, hearths and mantels.
class clearances : public View {
    Q_OBJECT
public:
    clearances();

protected:
    void creationComplete() override;

private:
    void view1_creationCompleteHandler();
};
