#pragma once

#include "ui/shell/DeletionConfirmation.h"

// Asks before a design is deleted, naming it; the design is deleted by its ID, and a fresh list
// takes the screen's place.
class deleteChaseCover : public DeletionConfirmation {
    Q_OBJECT
public:
    deleteChaseCover();

protected:
    void creationComplete() override;
    bool deleteConfirmed() override;
    void deleted() override;
};
