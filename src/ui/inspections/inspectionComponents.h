#pragma once

#include "platform/view/View.h"

class DropDownList;
class TextInput;
class QPushButton;

// The component picker: the user chooses one of the 16 component types and names the new
// component; the checklist screen of that type then opens. Any return closes the picker, so
// leaving the checklist lands on the inspection detail screen.
class inspectionComponents : public View {
    Q_OBJECT
public:
    inspectionComponents();

    void initialize() override;
    // The inspection record as received.
    Record returnObject() const override { return data(); }

private:
    void EnableAdd();
    void btnAdd_clickHandler();
    void btnCancel_clickHandler();

    DropDownList* m_cmboPart;
    TextInput* m_tiCompName;
    QPushButton* m_btnAdd;
};
