#pragma once

#include "platform/view/View.h"

class sadwChart : public View {
    Q_OBJECT
public:
    sadwChart();

    void btn34m_clickHandler();
    void btn56m_clickHandler();
    void btn78m_clickHandler();
};
