#pragma once

#include "ui/guides/ZoomPicturePage.h"

class topDampers : public ZoomPicturePage {
    Q_OBJECT
public:
    topDampers();
};
