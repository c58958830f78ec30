#pragma once

#include "platform/view/View.h"

// The Interactive Forms menu: the app's record-keeping areas.
class Forms : public View {
    Q_OBJECT
public:
    Forms();

private:
    void btnInspections_clickHandler();
    void btnInspectionPDFs_clickHandler();
    void btnChaseCovers_clickHandler();
    void btnJobInfo_clickHandler();
    void btnBInfo_clickHandler();
};
