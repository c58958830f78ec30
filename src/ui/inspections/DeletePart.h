#pragma once

#include "ui/shell/DeletionConfirmation.h"

// Deletes one component of an inspection: the photo files of its findings, then its findings.
// Every pop, confirmed or cancelled, hands back Skip so that the checklist screen below closes.
class DeletePart : public DeletionConfirmation {
    Q_OBJECT
public:
    DeletePart();

    Record returnObject() const override;

protected:
    void creationComplete() override;
    bool deleteConfirmed() override;
};
