#pragma once

#include "ui/guides/TroubleshooterPage.h"

class TooMuchCreosote : public TroubleshooterPage {
    Q_OBJECT
public:
    TooMuchCreosote();

private:
    void PD_clickHandler();
    void pas_clickHandler();
    void FP_clickHandler();
    void nhe_clickHandler();
};
