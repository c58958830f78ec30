#pragma once

#include "platform/view/View.h"

class QLabel;

// Asks before a job sheet is deleted; the sheet is named by its id.
class jsDelete : public View {
    Q_OBJECT
public:
    jsDelete();
    Record returnObject() const override;

protected:
    void creationComplete() override;

private:
    void returnNewData();
    void DeleteJobSheet();
    void btnCancel_clickHandler();

    QLabel* m_lblName;
};
