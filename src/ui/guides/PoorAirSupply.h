#pragma once

#include "ui/guides/TroubleshooterPage.h"

class PoorAirSupply : public TroubleshooterPage {
    Q_OBJECT
public:
    PoorAirSupply();
};
