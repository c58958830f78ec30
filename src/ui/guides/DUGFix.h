#pragma once

#include "ui/guides/GuidePage.h"

class DUGFix : public GuidePage {
    Q_OBJECT
public:
    DUGFix();
};
