#pragma once

#include "core/calculators/FireplaceLiner.h"
#include "platform/view/View.h"

class QLabel;
class QScrollArea;
class QSlider;

// Fireplace Selector: a strip of the five fireplace kinds with a slider that scrolls it; a picture,
// or the open button with the slider's band, opens the liner calculator of that kind.
class fireplaceSelector : public View {
    Q_OBJECT
public:
    fireplaceSelector();

    // The slider's value in layout units, 0 to 800.
    double sliderValue() const;

    void creationComplete() override;
    void slider_changeHandler();
    void open_clickHandler();

private:
    void pushCalculator(FireplaceLiner::Kind kind);

    QScrollArea* m_selector;
    QSlider* m_slider;
    QLabel* m_lblType;
};
