#pragma once

#include "platform/view/View.h"

class ExportPDF : public View {
    Q_OBJECT
public:
    ExportPDF();
};
