#pragma once

#include "platform/view/View.h"

class sendMyInspection : public View {
    Q_OBJECT
public:
    sendMyInspection();
};
