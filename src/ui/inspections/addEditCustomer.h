#pragma once

#include "platform/view/View.h"

class DateSpinner;
class DropDownList;
class QLineEdit;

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
    QLineEdit* addInput(const QString& id, const QString& caption);
    // The eleven customer columns as the controls hold them.
    Record form() const;
    void button1_clickHandler();
    void btnCancel_clickHandler();

    QLineEdit* m_iName;
    QLineEdit* m_iAddress;
    QLineEdit* m_iCity;
    QLineEdit* m_iState;
    QLineEdit* m_iZip;
    QLineEdit* m_iPhone;
    QLineEdit* m_iEmail;
    DropDownList* m_cmboLevel;
    DateSpinner* m_ds1;
    QWidget* m_form;
};
