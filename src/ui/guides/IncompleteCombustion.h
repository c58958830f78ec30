#pragma once

#include "ui/guides/TroubleshooterPage.h"

class IncompleteCombustion : public TroubleshooterPage {
    Q_OBJECT
public:
    IncompleteCombustion();

private:
    void fp_clickHandler();
    void PD_clickHandler();
    void nhe_clickHandler();
};
