#pragma once

#include "ui/guides/TroubleshooterPage.h"

class MainHomeView : public TroubleshooterPage {
    Q_OBJECT
public:
    MainHomeView();

protected:
    void creationComplete() override;

private:
    void gid_clickHandler();
    void neh_clickHandler();
    void sith_clickHandler();
    void ibow_clickHandler();
    void o_clickHandler();
    void ss_clickHandler();
    void n_clickHandler();
    void tmc_clickHandler();
};
