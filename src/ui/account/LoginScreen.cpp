#include "ui/account/LoginScreen.h"

#include "core/shell/Settings.h"
#include "platform/Http.h"
#include "platform/Logging.h"
#include "platform/controls/BusyIndicator.h"
#include "platform/controls/Page.h"
#include "platform/view/Application.h"
#include "platform/view/Navigator.h"
#include "platform/view/Style.h"
#include "platform/view/ViewChrome.h"
#include "ui/account/AccountForm.h"
#include "ui/account/EmailReminder.h"
#include "ui/account/createAccount.h"
#include "ui/shell/Chrome.h"
#include "ui/shell/StorageMessages.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

LoginScreen::LoginScreen()
    : checkUser(Application::instance()->http(), Application::instance()->setting(Settings::accountServiceUrl)) {
    setTitle(QStringLiteral("Export Inspection"));
    Chrome::noViewChrome(this);
    biBusy = new BusyIndicator;
    biBusy->setObjectName(QStringLiteral("biBusy"));
    biBusy->hide();
    chrome()->addActionWidget(biBusy);

    auto* page = new Page;
    tiEmail = AccountForm::addField(page, "tiEmail", QStringLiteral("Account email"));
    tiEmail->setInputMethodHints(Qt::ImhEmailCharactersOnly | Qt::ImhNoAutoUppercase);
    tiPass = AccountForm::addField(page, "tiPass", QStringLiteral("Password"));
    tiPass->setEchoMode(QLineEdit::Password);
    tiPass->setInputMethodHints(Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText);
    chkSave = new QCheckBox(QStringLiteral("Remember me on this phone"));
    chkSave->setObjectName(QStringLiteral("chkSave"));
    chkSave->setChecked(true);
    page->column()->addWidget(chkSave);
    lblAlert = AccountForm::addAlert(page, "lblAlert");

    auto* login = AccountForm::addButton(page, "btnLogin", QStringLiteral("Login"));
    makePrimary(login);
    connect(login, &QPushButton::clicked, this, &LoginScreen::btnLogin_clickHandler);
    connect(AccountForm::addButton(page, "btnCancel", QStringLiteral("Cancel")), &QPushButton::clicked, this,
            &LoginScreen::btnCancel_clickHandler);
    page->column()->addSpacing(16);
    connect(AccountForm::addButton(page, "btnCreate", QStringLiteral("Create Account")), &QPushButton::clicked, this,
            &LoginScreen::btnCreate_clickHandler);
    connect(AccountForm::addButton(page, "btnForgot", QStringLiteral("Forgot Password?")), &QPushButton::clicked, this,
            &LoginScreen::btnForgot_clickHandler);
    page->column()->addStretch(1);
    addElement(page);
}

LoginScreen::~LoginScreen() = default;

void LoginScreen::added() {
    // Whatever was above this screen (the next screen, account creation, password reset) has
    // closed: this screen closes too, so the user lands where the login was opened from.
    if (hasReturnNotice()) {
        m_closing = true;
        navigator()->pop();
    }
}

void LoginScreen::creationComplete() {
    if (!m_closing)
        GetLogin();
}

void LoginScreen::GetLogin() {
    m_store = std::make_unique<UserStore>(Application::instance()->storage());
    if (!m_store->isOpen())
        StorageMessages::setupFailed(this, QString::fromLatin1(UserStore::fileName));
    const Record row = m_store->rememberedRow();
    if (row.isEmpty())
        return;
    updateFlag = true;
    tiEmail->setText(row.value(QStringLiteral("u")).toString());
    // A login that chose to forget the account is offered the same choice again.
    chkSave->setChecked(!row.value(QStringLiteral("u")).isNull());
    const QVariant rowPass = row.value(QStringLiteral("pass"));
    Application::instance()->services().credentials->read(
        QString::fromLatin1(UserStore::passwordKey), this,
        [this, rowPass](bool found, const QString& secret) { fillPassword(found, secret, rowPass); });
}

void LoginScreen::fillPassword(bool found, const QString& secret, const QVariant& rowPass) {
    // The store answers later; a password the user has begun to type is left alone.
    if (tiPass->text().isEmpty())
        tiPass->setText(found ? secret : rowPass.toString());
}

void LoginScreen::btnLogin_clickHandler() {
    if (tiEmail->text().isEmpty() || tiPass->text().isEmpty()) {
        if (tiEmail->text().isEmpty())
            tiEmail->setPlaceholderText(QStringLiteral("Enter your email"));
        if (tiPass->text().isEmpty())
            tiPass->setPlaceholderText(QStringLiteral("Enter your Password"));
        return;
    }
    biBusy->show();
    ValidateUserResult.attach([this] { confirmUser(); }, [this](const QString&) { loginFailed(); });
    validateUser();
}

void LoginScreen::validateUser() {
    ValidateUserResult.setToken(checkUser.ValidateUser(tiEmail->text(), tiPass->text()));
}

void LoginScreen::confirmUser() {
    const CheckUser::Reading reading = CheckUser::read(ValidateUserResult.lastResult(), tiEmail->text());
    if (reading == CheckUser::Reading::Unreadable) {
        loginFailed();
        return;
    }
    biBusy->hide();
    ValidateUserResult.detach();
    if (reading == CheckUser::Reading::WrongEmail) {
        lblAlert->setText(QStringLiteral("Wrong Email!"));
    } else if (reading == CheckUser::Reading::WrongPassword) {
        lblAlert->setText(QStringLiteral("Wrong password!"));
    } else {
        const QString email = tiEmail->text();
        rememberAccount();
        m_store.reset();
        commenceSending(email);
    }
}

// No answer, or one that is not a login reply: nothing is judged, and the user may try again.
void LoginScreen::loginFailed() {
    biBusy->hide();
    ValidateUserResult.detach();
    lblAlert->setText(QString::fromLatin1(Http::failureMessage));
}

void LoginScreen::rememberAccount() {
    CredentialStore* credentials = Application::instance()->services().credentials;
    const QString key = QString::fromLatin1(UserStore::passwordKey);
    // The store finishes on its own after this screen is covered; nobody waits for its answer.
    QObject* context = navigator();
    // The login goes on either way: an account that is not remembered is only typed again next time.
    const auto noteFailure = [](bool ok) {
        if (!ok)
            qCWarning(lcUi) << "the protected store did not keep the remembered password's change";
    };
    const QString remembered = chkSave->isChecked() ? tiEmail->text() : QString();
    if (!m_store->save(remembered, updateFlag))
        qCWarning(lcUi) << "the remembered account is not kept:" << UserStore::fileName << "cannot be written";
    if (chkSave->isChecked())
        credentials->write(key, tiPass->text(), context, noteFailure);
    else
        credentials->remove(key, context, noteFailure);
}

void LoginScreen::btnCancel_clickHandler() {
    navigator()->pop();
}

void LoginScreen::btnCreate_clickHandler() {
    navigator()->push<createAccount>();
}

void LoginScreen::btnForgot_clickHandler() {
    navigator()->push<EmailReminder>();
}
