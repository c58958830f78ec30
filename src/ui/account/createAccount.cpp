#include "ui/account/createAccount.h"

#include "platform/Http.h"
#include "core/shell/Settings.h"
#include "platform/controls/BusyIndicator.h"
#include "platform/controls/Page.h"
#include "platform/view/Application.h"
#include "platform/view/Navigator.h"
#include "platform/view/Style.h"
#include "ui/account/AccountForm.h"
#include "ui/shell/Chrome.h"
#include "ui/shell/Skins.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

createAccount::createAccount()
    : checkAccountAvailable(Application::instance()->http(),
                            Application::instance()->setting(Settings::accountServiceUrl))
    , makeNewUserAccount(Application::instance()->http(),
                         Application::instance()->setting(Settings::accountServiceUrl)) {
    setTitle(QStringLiteral("Create Sync Account"));
    Chrome::noViewChrome(this);
    Skins::whiteBack(this);

    auto* page = new Page;
    e = AccountForm::addField(page, "e", QStringLiteral("Email"));
    e->setInputMethodHints(Qt::ImhEmailCharactersOnly | Qt::ImhNoAutoUppercase);
    p = AccountForm::addField(page, "p", QStringLiteral("Password"));
    p->setEchoMode(QLineEdit::Password);
    p->setInputMethodHints(Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText);
    alert = AccountForm::addAlert(page);
    bi = AccountForm::addBusyIndicator(page);
    btnCreate = AccountForm::addButton(page, "btnCreate", QStringLiteral("Create Account"));
    makePrimary(btnCreate);
    btnCancel = AccountForm::addButton(page, "btnCancel", QStringLiteral("Cancel"));
    page->column()->addStretch(1);
    addElement(page);

    connect(btnCreate, &QPushButton::clicked, this, &createAccount::btnCreate_clickHandler);
    connect(btnCancel, &QPushButton::clicked, this, &createAccount::btnCancel_clickHandler);
}

void createAccount::btnCreate_clickHandler() {
    if (e->text().isEmpty() || p->text().isEmpty()) {
        alert->setText(QStringLiteral("Please enter both email and password"));
        return;
    }
    bi->show();
    CheckEmailAvailableResult.attach([this] { CheckAvailability(); }, [this](const QString&) { requestFailed(); });
    checkEmailAvailable();
}

void createAccount::checkEmailAvailable() {
    CheckEmailAvailableResult.setToken(checkAccountAvailable.CheckEmailAvailable(e->text(), p->text()));
}

void createAccount::CheckAvailability() {
    const std::optional<bool> inUse = literalTruth(CheckEmailAvailableResult.firstResult());
    CheckEmailAvailableResult.detach();
    if (!inUse) {
        requestFailed();
        return;
    }
    if (*inUse) {
        alert->setText(QStringLiteral("Email already in use."));
        bi->hide();
        return;
    }
    CreateNewUserResult.attach([this] { completeReg(); }, [this](const QString&) { requestFailed(); });
    createNewUser();
}

void createAccount::createNewUser() {
    CreateNewUserResult.setToken(makeNewUserAccount.CreateNewUser(e->text(), p->text()));
}

void createAccount::completeReg() {
    const std::optional<bool> created = literalTruth(CreateNewUserResult.firstResult());
    CreateNewUserResult.detach();
    if (!created) {
        requestFailed();
        return;
    }
    bi->hide();
    if (*created) {
        alert->setText(QStringLiteral("Account Creation Successful!"));
        btnCancel->setText(QStringLiteral("OK"));
        btnCreate->setEnabled(false);
    } else {
        alert->setText(QStringLiteral("There was an error."));
    }
}

// No answer, or not the answer the call gives: nothing was decided, and the user may try again.
void createAccount::requestFailed() {
    CheckEmailAvailableResult.detach();
    CreateNewUserResult.detach();
    bi->hide();
    alert->setText(QString::fromLatin1(Http::failureMessage));
}

void createAccount::btnCancel_clickHandler() {
    navigator()->pop();
}
