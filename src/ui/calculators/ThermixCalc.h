#pragma once

#include "platform/view/View.h"

class QLineEdit;

// Thermix Calculator: bags of insulating mix between a rectangular flue and a round liner,
// computed only when Calculate is tapped.
class ThermixCalc : public View {
    Q_OBJECT
public:
    ThermixCalc();

    void creationComplete() override;
    void myBtn_clickHandler();

private:
    QLineEdit* m_height;
    QLineEdit* m_width;
    QLineEdit* m_diameter;
    QLineEdit* m_length;
    QLineEdit* m_total;
};
