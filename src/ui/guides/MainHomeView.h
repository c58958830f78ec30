#pragma once

#include "platform/view/View.h"

class MainHomeView : public View {
    Q_OBJECT
public:
    MainHomeView();
};
