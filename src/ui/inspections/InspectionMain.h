#pragma once

#include "platform/view/View.h"

class QVBoxLayout;

// The inspection list: one card per inspection record, rebuilt from the database each time the
// screen is created, and the way to a new inspection.
class InspectionMain : public View {
    Q_OBJECT
public:
    InspectionMain();

    void creationComplete() override;

private:
    void createList();
    void btnBack_clickHandler();
    void btnAdd_clickHandler();

    QVBoxLayout* m_iList;
};
