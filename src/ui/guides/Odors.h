#pragma once

#include "ui/guides/TroubleshooterPage.h"

class Odors : public TroubleshooterPage {
    Q_OBJECT
public:
    Odors();
};
