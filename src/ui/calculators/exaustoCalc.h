#pragma once

#include "platform/view/View.h"

class DropDownList;
class QLabel;

// Wood Fireplace Calculator: looks the chosen flue tile and fireplace opening up in the sizing
// table that comes with the app, when Calculate is tapped.
class exaustoCalc : public View {
    Q_OBJECT
public:
    exaustoCalc();

    void creationComplete() override;
    void btnCalc_clickHandler();

private:
    void showChosenFlue();

    DropDownList* m_fs;
    DropDownList* m_os;
    QLabel* m_lblArea;
    QLabel* m_lblSize;
};
