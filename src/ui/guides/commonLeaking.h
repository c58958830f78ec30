#pragma once

#include "ui/guides/ZoomPicturePage.h"

class commonLeaking : public ZoomPicturePage {
    Q_OBJECT
public:
    commonLeaking();
};
