#pragma once

#include "ui/shell/DeletionConfirmation.h"

// Asks before a job sheet is deleted, naming its customer; the sheet is deleted by its id.
class jsDelete : public DeletionConfirmation {
    Q_OBJECT
public:
    jsDelete();
    Record returnObject() const override;

protected:
    void creationComplete() override;
    bool deleteConfirmed() override;

private:
    void returnNewData();
};
