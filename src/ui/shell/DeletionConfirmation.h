#pragma once

#include "platform/view/View.h"

class QLabel;
class QProgressBar;
class QPushButton;

// The screens that ask before something is deleted: a question, the name of what goes in
// `lblName`, the confirm button (its object name given by the screen) and `btnCancel`, and the busy
// indicator `ind` with the status label `lblStatus`, both hidden until the deletion starts. Each
// screen sets its own title and chrome and runs its deletion in deleteConfirmed().
class DeletionConfirmation : public View {
    Q_OBJECT
protected:
    DeletionConfirmation(const QString& question, const QString& confirmButtonId);

    // Names what the screen deletes (a customer, a component, a sheet, a design).
    void showName(const QString& name);
    // Runs the deletion; deleted() follows when it returns true.
    virtual bool deleteConfirmed() = 0;
    // What follows a deletion that is done: the screen pops.
    virtual void deleted();
    // Shows a step of the deletion in lblStatus.
    void showStatus(const QString& status);

private:
    void btnConfirmed_clickHandler();
    void btnCancel_clickHandler();

    QLabel* m_lblName;
    QPushButton* m_btnCancel;
    QProgressBar* m_ind;
    QLabel* m_lblStatus;
};
