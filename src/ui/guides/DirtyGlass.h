#pragma once

#include "ui/guides/TroubleshooterPage.h"

class DirtyGlass : public TroubleshooterPage {
    Q_OBJECT
public:
    DirtyGlass();
};
