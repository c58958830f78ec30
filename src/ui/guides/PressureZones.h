#pragma once

#include "ui/guides/PictureTextPage.h"

// House Stack Effect: the stack-effect picture with its explanation.
class PressureZones : public PictureTextPage {
    Q_OBJECT
public:
    PressureZones();

protected:
    void creationComplete() override;
};
