#pragma once

#include "ui/guides/TroubleshooterPage.h"

class IncompleteCombustion : public TroubleshooterPage {
    Q_OBJECT
public:
    IncompleteCombustion();
};
