#pragma once

#include "ui/guides/ZoomPicturePage.h"

class roundLinersDia : public ZoomPicturePage {
    Q_OBJECT
public:
    roundLinersDia();
};
