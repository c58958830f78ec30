#pragma once

#include "platform/view/View.h"

class InspectionPDFList : public View {
    Q_OBJECT
public:
    InspectionPDFList();
};
