#pragma once

#include "ui/guides/GuidePage.h"

class DUGChimneys : public GuidePage {
    Q_OBJECT
public:
    DUGChimneys();
};
