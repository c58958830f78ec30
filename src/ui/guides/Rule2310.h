#pragma once

#include "ui/guides/ZoomPicturePage.h"

class Rule2310 : public ZoomPicturePage {
    Q_OBJECT
public:
    Rule2310();
};
