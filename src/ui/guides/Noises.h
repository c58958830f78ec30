#pragma once

#include "ui/guides/TroubleshooterPage.h"

class Noises : public TroubleshooterPage {
    Q_OBJECT
public:
    Noises();
};
