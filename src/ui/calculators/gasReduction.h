#pragma once

#include "platform/view/View.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QSlider;

// Gas BTU Reduction: takes a fixed fraction off a BTU figure for each elbow and for a liner.
class gasReduction : public View {
    Q_OBJECT
public:
    gasReduction();

    // The liner fraction of the last recompute.
    double c = 0;

    void txtBTUS_changeHandler();
    void hslider1_changeHandler();
    void hslider2_changeHandler();
    void generateBTUS();

private:
    QLineEdit* m_txtBTUS;
    QSlider* m_slider90;
    QLabel* m_txt90Count;
    QSlider* m_slider45;
    QLabel* m_txt45;
    QCheckBox* m_ckLiner;
    QLabel* m_txtAfter;
};
