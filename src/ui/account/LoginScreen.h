#pragma once

#include "core/account/CheckUser.h"
#include "core/account/ServiceCall.h"
#include "core/account/UserStore.h"
#include "platform/view/View.h"

#include <memory>

class BusyIndicator;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// What the three login screens share: the remembered account, the login check and the links to
// account creation and password reset. Each screen only says which screen a login opens.
class LoginScreen : public View {
    Q_OBJECT
public:
    LoginScreen();
    ~LoginScreen() override;

protected:
    void added() override;
    void creationComplete() override;

    // Pushes the next screen for the account e-mail that logged in.
    virtual void commenceSending(const QString& email) = 0;

private:
    void GetLogin();
    void fillPassword(bool found, const QString& secret, const QVariant& rowPass);
    void validateUser();
    void confirmUser();
    void loginFailed();
    void rememberAccount();

    void btnLogin_clickHandler();
    void btnCancel_clickHandler();
    void btnCreate_clickHandler();
    void btnForgot_clickHandler();

    QLineEdit* tiEmail;
    QLineEdit* tiPass;
    QCheckBox* chkSave;
    QLabel* lblAlert;
    BusyIndicator* biBusy;

    CheckUser checkUser;
    ResultHolder ValidateUserResult;
    std::unique_ptr<UserStore> m_store;
    bool updateFlag = false;
    bool m_closing = false;
};
