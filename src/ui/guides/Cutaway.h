#pragma once

#include "ui/guides/ZoomPicturePage.h"

class Cutaway : public ZoomPicturePage {
    Q_OBJECT
public:
    Cutaway();
};
