#include "ui/account/sendMyInspection.h"

#include "core/account/InspectionPacker.h"
#include "core/inspections/InspectionStore.h"
#include "core/shell/Settings.h"
#include "platform/Http.h"
#include "platform/controls/BusyIndicator.h"
#include "platform/controls/Page.h"
#include "platform/view/Application.h"
#include "platform/view/Navigator.h"
#include "platform/view/Style.h"
#include "ui/account/AccountForm.h"
#include "ui/account/UploadAlert.h"
#include "ui/shell/Chrome.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

sendMyInspection::sendMyInspection()
    : Rand(Application::instance()->services().random->below(1000)) {
    setTitle(QStringLiteral("Send Inspection?"));
    Chrome::noViewChrome(this);

    auto* page = new Page;
    taStatus = new QPlainTextEdit;
    taStatus->setObjectName(QStringLiteral("taStatus"));
    taStatus->setReadOnly(true);
    taStatus->setMinimumHeight(260);
    page->column()->addWidget(taStatus);
    biSending = AccountForm::addBusyIndicator(page, "biSending");
    btnSend = AccountForm::addButton(page, "btnSend", QStringLiteral("Send"));
    makePrimary(btnSend);
    btnCancel = AccountForm::addButton(page, "btnCancel", QStringLiteral("Cancel"));
    btnOk = AccountForm::addButton(page, "btnOk", QStringLiteral("OK"));
    makePrimary(btnOk);
    page->column()->addStretch(1);
    addElement(page);

    connect(btnSend, &QPushButton::clicked, this, &sendMyInspection::btnSend_clickHandler);
    connect(btnCancel, &QPushButton::clicked, this, &sendMyInspection::btnCancel_clickHandler);
    connect(btnOk, &QPushButton::clicked, this, &sendMyInspection::btnOk_clickHandler);
}

void sendMyInspection::creationComplete() {
    const Record inspection = data().value(QStringLiteral("ins")).toMap();
    CustomerName = InspectionPacker::customerName(inspection.value(QStringLiteral("Name")).toString());
    biSending->hide();
    createDB();
    btnOk->hide();
}

void sendMyInspection::createDB() {
    const Storage& storage = Application::instance()->storage();
    const Record inspection = data().value(QStringLiteral("ins")).toMap();
    QList<Record> findings;
    {
        InspectionStore store(storage);
        findings = store.findings(inspection.value(QStringLiteral("ID")).toLongLong());
    }
    const InspectionPacker::Packed packed = InspectionPacker::pack(storage, inspection, findings, Rand);
    fileArray = packed.fileArray;
    taStatus->setPlainText(packed.status.join(QLatin1Char('\n')));
    btnSend->setEnabled(!fileArray.isEmpty());
}

void sendMyInspection::btnSend_clickHandler() {
    m_boxIndex = UploadAlert::showOn(this);
    btnCancel->hide();
    btnSend->hide();
    Application* app = Application::instance();
    const Storage& storage = app->storage();
    const Http::Fields fields{{QStringLiteral("u"), data().value(QStringLiteral("email")).toString()},
                              {QStringLiteral("fn"), CustomerName + QStringLiteral("_Inspection")}};
    for (const QString& name : std::as_const(fileArray)) {
        biSending->show();
        Http::UploadHandlers handlers;
        handlers.progress = [this](qint64 sent, qint64 total) { dataProgress(sent, total); };
        handlers.completed = [this, name] { killFile(name); };
        handlers.failed = [this, name](const QString&) { uploadFailed(name); };
        const QString file =
            storage.path(Storage::Root::Private, QString::fromLatin1(InspectionPacker::folder) + u'/' + name);
        app->http().upload(app->setting(Settings::productServiceUrl), QString::fromLatin1(InspectionPacker::path),
                           fields, file, this, handlers);
    }
}

void sendMyInspection::dataProgress(qint64 sent, qint64 total) {
    auto* box = qobject_cast<UploadAlert*>(elementAt(m_boxIndex));
    if (!box)
        return;
    box->lblFiles->setText(QStringLiteral("File: %1 of %2").arg(prog + 1).arg(fileArray.size()));
    box->lblProgress->setText(UploadAlert::percentText(sent, total));
}

void sendMyInspection::killFile(const QString& name) {
    appendStatus(QStringLiteral("Uploaded File: ") + name);
    checkIfComplete();
}

void sendMyInspection::checkIfComplete() {
    if (prog + 1 >= fileArray.size() && !m_failed) {
        appendStatus(QStringLiteral("Inspection uploaded."));
        biSending->hide();
        btnOk->show();
        removeProgressBox();
    }
    ++prog;
}

// A failed upload never counts as completed: the user is told, and may leave with Cancel, which
// deletes the packed files, or with the back key, which keeps them.
void sendMyInspection::uploadFailed(const QString& name) {
    appendStatus(QStringLiteral("Upload Failed: ") + name);
    if (!m_failed)
        appendStatus(QString::fromLatin1(Http::failureMessage));
    m_failed = true;
    biSending->hide();
    removeProgressBox();
    btnOk->hide();
    btnCancel->show();
}

void sendMyInspection::removeProgressBox() {
    if (m_boxIndex < 0)
        return;
    removeElementAt(m_boxIndex);
    m_boxIndex = -1;
}

void sendMyInspection::appendStatus(const QString& line) {
    taStatus->appendPlainText(line);
}

void sendMyInspection::btnCancel_clickHandler() {
    InspectionPacker::removePacked(Application::instance()->storage(), fileArray);
    navigator()->pop();
}

void sendMyInspection::btnOk_clickHandler() {
    InspectionPacker::removePacked(Application::instance()->storage(), fileArray);
    navigator()->pop();
}
