#pragma once

#include "platform/view/View.h"
#include "ui/shell/FieldPopUp.h"
#include "ui/shell/PopUpHost.h"

class DateSpinner;
class DropDownList;
class TextInput;

// The customer record of an inspection: new without a data object, edit with the record.
// Save writes the row (insert or update) and pops; Cancel and the back key pop without writing.
// Every pop hands back the form as it stands, with ID in edit mode.
class addEditCustomer : public View {
    Q_OBJECT
public:
    addEditCustomer();

    void creationComplete() override;
    Record returnObject() const override;

private:
    bool isEditMode() const;
    TextInput* addInput(const QString& id, const QString& caption, PopUpHost::Operation operation);
    // The eleven customer columns as the controls hold them.
    Record form() const;
    void button1_clickHandler();
    void btnCancel_clickHandler();

    TextInput* m_iName;
    TextInput* m_iAddress;
    TextInput* m_iCity;
    TextInput* m_iState;
    TextInput* m_iZip;
    TextInput* m_iPhone;
    TextInput* m_iEmail;
    DropDownList* m_cmboLevel;
    DateSpinner* m_ds1;
    QWidget* m_form;
    PopUpHost* m_pops;
};
