#pragma once

#include "ui/guides/TroubleshooterPage.h"

class PoorDraft : public TroubleshooterPage {
    Q_OBJECT
public:
    PoorDraft();
};
