#pragma once

#include "platform/view/View.h"

class QLabel;
class QLineEdit;

// Steady State Efficiency: the appliance's output BTUs as a percentage of its input BTUs.
class SSEInfo : public View {
    Q_OBJECT
public:
    SSEInfo();

    void calculate_clickHandler();

private:
    QLineEdit* m_oBtus;
    QLineEdit* m_iBtus;
    QLabel* m_sseRate;
};
