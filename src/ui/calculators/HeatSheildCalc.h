#pragma once

#include "platform/view/View.h"

class QLabel;
class QLineEdit;

// Heat Shield Calculator: buckets of flue coating for a rectangular flue, recomputed on every
// keystroke and on Calculate.
class HeatSheildCalc : public View {
    Q_OBJECT
public:
    HeatSheildCalc();

    void creationComplete() override;
    void calculateLinerPortrait();

private:
    QLineEdit* m_px;
    QLineEdit* m_py;
    QLineEdit* m_h;
    QLabel* m_lblBuckets;
};
