#include "ui/account/ReportMailScreen.h"

#include "core/shell/Settings.h"
#include "platform/Http.h"
#include "platform/controls/Page.h"
#include "platform/view/Application.h"
#include "platform/view/Assets.h"
#include "platform/view/Navigator.h"
#include "platform/view/Style.h"
#include "ui/account/AccountForm.h"
#include "ui/account/UploadAlert.h"
#include "ui/shell/Chrome.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QLabel* picture(const char* path) {
    auto* label = new QLabel;
    label->setPixmap(
        assetPixmap(QString::fromLatin1(path)).scaled(40, 40, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    return label;
}
} // namespace

ReportMailScreen::ReportMailScreen(const QString& senderField)
    : m_senderField(senderField) {
    setTitle(QStringLiteral("Send Inspection"));
    Chrome::noViewChrome(this);

    auto* page = new Page;
    tiUser = AccountForm::addField(page, "tiUser", QStringLiteral("From (your email)"));
    tiCustomer = AccountForm::addField(page, "tiCustomer", QStringLiteral("To (recipient's email)"));
    tiCustomer->setPlaceholderText(QStringLiteral("Recipient's email address"));
    for (QLineEdit* field : {tiUser, tiCustomer})
        field->setInputMethodHints(Qt::ImhEmailCharactersOnly | Qt::ImhNoAutoUppercase);
    page->column()->addWidget(new QLabel(QStringLiteral("Message")));
    message = new QPlainTextEdit;
    message->setObjectName(QStringLiteral("message"));
    message->setMinimumHeight(140);
    page->column()->addWidget(message);

    auto* attachment = new QHBoxLayout;
    attachment->addWidget(picture("icons/clip.png"));
    attachment->addWidget(picture("icons/pdf.png"));
    lblAttachment = new QLabel;
    lblAttachment->setObjectName(QStringLiteral("lblAttachment"));
    lblAttachment->setWordWrap(true);
    attachment->addWidget(lblAttachment, 1);
    page->column()->addLayout(attachment);

    alert = AccountForm::addAlert(page);
    btnSend = AccountForm::addButton(page, "btnSend", QStringLiteral("Send"));
    makePrimary(btnSend);
    btnCancel = AccountForm::addButton(page, "btnCancel", QStringLiteral("Cancel"));
    page->column()->addStretch(1);
    addElement(page);

    connect(btnSend, &QPushButton::clicked, this, &ReportMailScreen::btnSend_clickHandler);
    connect(btnCancel, &QPushButton::clicked, this, &ReportMailScreen::btnCancel_clickHandler);
}

void ReportMailScreen::creationComplete() {
    fileToSend = data().value(QStringLiteral("file")).toString();
    tiUser->setText(data().value(m_senderField).toString());
    lblAttachment->setText(QFileInfo(fileToSend).fileName());
}

void ReportMailScreen::btnSend_clickHandler() {
    if (tiCustomer->text().isEmpty()) {
        alert->setText(QStringLiteral("Please Enter an Email Address"));
        return;
    }
    btnCancel->setEnabled(false);
    btnSend->setEnabled(false);
    allElements = UploadAlert::showOn(this);

    const Http::Fields fields{{QStringLiteral("uEmail"), tiUser->text()},
                              {QStringLiteral("bn"), businessName()},
                              {QStringLiteral("message"), message->toPlainText()},
                              {QStringLiteral("Customer"), tiCustomer->text()}};
    Http::UploadHandlers handlers;
    handlers.progress = [this](qint64 sent, qint64 total) { dataProgress(sent, total); };
    handlers.completed = [this] {
        // The earlier message (an empty recipient) must not stand beside OK after a good send.
        alert->setText(QStringLiteral("Report sent to ") + tiCustomer->text() + QLatin1Char('.'));
        killFile();
    };
    handlers.failed = [this](const QString&) { killProcess(); };
    Application* app = Application::instance();
    app->http().upload(app->setting(Settings::makerServiceUrl), QString::fromLatin1(path), fields, fileToSend, this,
                       handlers);
}

void ReportMailScreen::dataProgress(qint64 sent, qint64 total) {
    auto* box = qobject_cast<UploadAlert*>(elementAt(allElements));
    if (!box)
        return;
    box->lblFiles->setText(QStringLiteral("Sending..."));
    box->lblProgress->setText(UploadAlert::percentText(sent, total));
}

void ReportMailScreen::killFile() {
    removeElementAt(allElements);
    btnSend->setEnabled(false);
    btnCancel->setEnabled(true);
    btnCancel->setText(QStringLiteral("OK"));
}

// The report stays where it is and the screen keeps what was typed, so Send may be tried again.
void ReportMailScreen::killProcess() {
    const QFileInfo report(fileToSend);
    const QString why = report.isFile() && report.isReadable()
                            ? QString::fromLatin1(Http::failureMessage)
                            : QStringLiteral("The report %1 could not be read.").arg(report.fileName());
    alert->setText(QStringLiteral("There was an error, transmission failed! ") + why);
    removeElementAt(allElements);
    btnSend->setEnabled(true);
    btnCancel->setEnabled(true);
}

void ReportMailScreen::btnCancel_clickHandler() {
    navigator()->pop();
}
