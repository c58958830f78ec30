#pragma once

#include "core/account/CheckAccountAvailable.h"
#include "core/account/MakeNewUserAccount.h"
#include "core/account/ServiceCall.h"
#include "platform/view/View.h"

class BusyIndicator;
class QLabel;
class QLineEdit;
class QPushButton;

// Makes a new account on the account service: first asks whether the e-mail is still free, then
// creates the account with the texts the fields hold at that moment.
class createAccount : public View {
    Q_OBJECT
public:
    createAccount();

private:
    void btnCreate_clickHandler();
    void btnCancel_clickHandler();
    void checkEmailAvailable();
    void CheckAvailability();
    void createNewUser();
    void completeReg();
    void requestFailed();

    QLineEdit* e;
    QLineEdit* p;
    QLabel* alert;
    BusyIndicator* bi;
    QPushButton* btnCreate;
    QPushButton* btnCancel;

    CheckAccountAvailable checkAccountAvailable;
    MakeNewUserAccount makeNewUserAccount;
    ResultHolder CheckEmailAvailableResult;
    ResultHolder CreateNewUserResult;
};
