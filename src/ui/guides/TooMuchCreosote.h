#pragma once

#include "ui/guides/TroubleshooterPage.h"

class TooMuchCreosote : public TroubleshooterPage {
    Q_OBJECT
public:
    TooMuchCreosote();
};
