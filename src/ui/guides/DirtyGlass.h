#pragma once

#include "ui/guides/TroubleshooterPage.h"

class DirtyGlass : public TroubleshooterPage {
    Q_OBJECT
public:
    DirtyGlass();

private:
    void pd_clickHandler();
    void pas_clickHandler();
    void nhe_clickHandler();
    void m_clickHandler();
    void fp_clickHandler();
};
