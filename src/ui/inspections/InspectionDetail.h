#pragma once

#include "platform/view/View.h"

class QLabel;
class QVBoxLayout;

// The working screen of one inspection: the customer record at the top and one card per
// component below. A non-empty return object from a screen above becomes its record.
class InspectionDetail : public View {
    Q_OBJECT
public:
    InspectionDetail();

    void creationComplete() override;

private:
    void adoptReturnedRecord();
    void showRecord();
    void createComponentCards();
    void btnEditName_clickHandler();
    void btnAddPart_clickHandler();

    QLabel* m_lblName;
    QLabel* m_lblAddress;
    QLabel* m_lblCity;
    QLabel* m_lblPhone;
    QLabel* m_lblEmail;
    QLabel* m_lblLevel;
    QLabel* m_lblMonth;
    QVBoxLayout* m_partsListItems;
};
