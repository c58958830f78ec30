#pragma once

#include "platform/view/View.h"

class QLabel;

// Asks before a design is deleted; the design is named by its ID.
class deleteChaseCover : public View {
    Q_OBJECT
public:
    deleteChaseCover();

protected:
    void creationComplete() override;

private:
    void btnConfirmDelete_clickHandler();
    void btnCancel_clickHandler();

    QLabel* m_name;
};
