#pragma once

#include "ui/guides/TroubleshooterPage.h"

class NotHotEnough : public TroubleshooterPage {
    Q_OBJECT
public:
    NotHotEnough();

private:
    void pd_clickHandler();
    void pas_clickHandler();
    void fp_clickHandler();
};
