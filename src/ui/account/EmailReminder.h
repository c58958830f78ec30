#pragma once

#include "platform/view/View.h"

class BusyIndicator;
class QLabel;
class QLineEdit;
class QPushButton;

// Asks the maker's product host to e-mail the user about a lost password; one request per visit.
class EmailReminder : public View {
    Q_OBJECT
public:
    static constexpr const char* path = "/sync/lostPasslP.php";

    EmailReminder();

private:
    void btnReset_clickHandler();
    void btnCancel_clickHandler();
    void confirm();
    void requestFailed();

    QLineEdit* e;
    QLabel* alert;
    BusyIndicator* bi;
    QPushButton* btnReset;
    QPushButton* btnCancel;
};
