#pragma once

#include "platform/view/View.h"

class saswChart : public View {
    Q_OBJECT
public:
    saswChart();

    void btn34m_clickHandler();
    void btn56m_clickHandler();
    void btn78m_clickHandler();
};
