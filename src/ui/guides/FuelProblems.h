#pragma once

#include "ui/guides/TroubleshooterPage.h"

class FuelProblems : public TroubleshooterPage {
    Q_OBJECT
public:
    FuelProblems();
};
