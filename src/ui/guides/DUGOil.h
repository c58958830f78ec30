#pragma once

#include "ui/guides/GuidePage.h"

class DUGOil : public GuidePage {
    Q_OBJECT
public:
    DUGOil();
};
