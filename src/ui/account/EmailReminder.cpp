#include "ui/account/EmailReminder.h"

#include "platform/Http.h"
#include "core/shell/Settings.h"
#include "platform/controls/BusyIndicator.h"
#include "platform/controls/Page.h"
#include "platform/view/Application.h"
#include "platform/view/Navigator.h"
#include "platform/view/Style.h"
#include "ui/account/AccountForm.h"
#include "ui/shell/Chrome.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

EmailReminder::EmailReminder() {
    setTitle(QStringLiteral("Password Reset"));
    Chrome::noViewChrome(this);

    auto* page = new Page;
    e = AccountForm::addField(page, "e", QStringLiteral("Account email"));
    e->setInputMethodHints(Qt::ImhEmailCharactersOnly | Qt::ImhNoAutoUppercase);
    alert = AccountForm::addAlert(page);
    bi = AccountForm::addBusyIndicator(page);
    btnReset = AccountForm::addButton(page, "btnReset", QStringLiteral("Reset Password"));
    makePrimary(btnReset);
    btnCancel = AccountForm::addButton(page, "btnCancel", QStringLiteral("Cancel"));
    page->column()->addStretch(1);
    addElement(page);

    connect(btnReset, &QPushButton::clicked, this, &EmailReminder::btnReset_clickHandler);
    connect(btnCancel, &QPushButton::clicked, this, &EmailReminder::btnCancel_clickHandler);
}

void EmailReminder::btnReset_clickHandler() {
    btnReset->setEnabled(false);
    btnCancel->setEnabled(false);
    bi->show();
    Application* app = Application::instance();
    app->http().get(app->setting(Settings::productServiceUrl), QString::fromLatin1(path),
                    {{QStringLiteral("email"), e->text()}}, this, [this](const QByteArray&) { confirm(); },
                    [this](const QString&) { requestFailed(); });
}

void EmailReminder::confirm() {
    bi->hide();
    alert->setText(QStringLiteral("Reset email sent, please check your email."));
    btnCancel->setText(QStringLiteral("OK"));
    btnCancel->setEnabled(true);
}

void EmailReminder::requestFailed() {
    bi->hide();
    alert->setText(QString::fromLatin1(Http::failureMessage));
    btnReset->setEnabled(true);
    btnCancel->setEnabled(true);
}

void EmailReminder::btnCancel_clickHandler() {
    navigator()->pop();
}
