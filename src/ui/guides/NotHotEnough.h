#pragma once

#include "ui/guides/TroubleshooterPage.h"

class NotHotEnough : public TroubleshooterPage {
    Q_OBJECT
public:
    NotHotEnough();
};
