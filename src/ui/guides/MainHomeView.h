#pragma once

#include "ui/guides/TroubleshooterPage.h"

class MainHomeView : public TroubleshooterPage {
    Q_OBJECT
public:
    MainHomeView();

protected:
    void creationComplete() override;
};
