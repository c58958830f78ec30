#pragma once

#include "ui/shell/DeletionConfirmation.h"

// Deletes a whole inspection: its photos, its findings, then its customer record.
class DeleteInspection : public DeletionConfirmation {
    Q_OBJECT
public:
    DeleteInspection();

protected:
    void creationComplete() override;
    bool deleteConfirmed() override;

private:
    // Deletes the photos of the findings and the inspection's folder; failures end this step only.
    void onResult(const QList<Record>& findings, qint64 id);
};
