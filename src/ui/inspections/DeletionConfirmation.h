#pragma once

#include "platform/view/View.h"

class QLabel;
class QProgressBar;
class QPushButton;

// The confirmation screens that delete inspection data: a question, `btnConfirmed` and
// `btnCancel`, and the busy indicator `ind` with the status label `lblStatus`, both hidden until
// the deletion starts. Members run their deletion in deleteConfirmed().
class DeletionConfirmation : public View {
    Q_OBJECT
protected:
    explicit DeletionConfirmation(const QString& question);

    // Runs the deletion; the screen pops when it returns true.
    virtual bool deleteConfirmed() = 0;
    // Shows a step of the deletion in lblStatus.
    void showStatus(const QString& status);

private:
    void btnConfirmed_clickHandler();
    void btnCancel_clickHandler();

    QPushButton* m_btnCancel;
    QProgressBar* m_ind;
    QLabel* m_lblStatus;
};
