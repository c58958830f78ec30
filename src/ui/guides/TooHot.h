#pragma once

#include "ui/guides/TroubleshooterPage.h"

class TooHot : public TroubleshooterPage {
    Q_OBJECT
public:
    TooHot();
};
