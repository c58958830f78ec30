#pragma once

#include "platform/view/View.h"
#include "ui/chasecovers/ColumnInputs.h"

// The orderer's own company, printed on every order; its e-mail goes with each order. Opened
// with the stored row it updates row 1, opened without one it inserts the first row.
class addCompany : public View {
    Q_OBJECT
public:
    addCompany();

protected:
    void creationComplete() override;

private:
    void initView();
    void btnSave_clickHandler();

    ColumnInputs m_inputs;
    bool m_update = false;
};
