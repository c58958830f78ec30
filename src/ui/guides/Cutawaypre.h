#pragma once

#include "ui/guides/ZoomPicturePage.h"

class Cutawaypre : public ZoomPicturePage {
    Q_OBJECT
public:
    Cutawaypre();
};
