#pragma once

#include "ui/guides/TroubleshooterPage.h"

class Maintenance : public TroubleshooterPage {
    Q_OBJECT
public:
    Maintenance();
};
