#pragma once

#include "platform/view/View.h"

#include <QList>

class TextInput;

// The orderer's own company, printed on every order; its e-mail goes with each order. Opened
// with the stored row it updates row 1, opened without one it inserts the first row.
class addCompany : public View {
    Q_OBJECT
public:
    addCompany();

protected:
    void creationComplete() override;

private:
    struct Input {
        QString column;
        QString parameter;
        TextInput* field;
    };

    void initView();
    void btnSave_clickHandler();

    QList<Input> m_inputs;
    bool m_update = false;
};
