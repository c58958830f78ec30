#pragma once

#include "ui/guides/TroubleshooterPage.h"

class StoveSmokes : public TroubleshooterPage {
    Q_OBJECT
public:
    StoveSmokes();
};
