#include "ui/reports/ExportPDF.h"

#include "core/inspections/InspectionStore.h"
#include "core/reports/BusinessInfoStore.h"
#include "core/reports/InspectionReport.h"
#include "core/reports/ReportOwners.h"
#include "platform/Logging.h"
#include "platform/controls/BusyIndicator.h"
#include "platform/controls/Page.h"
#include "platform/controls/Toast.h"
#include "platform/pdf/PdfDocument.h"
#include "platform/view/Application.h"
#include "platform/view/Assets.h"
#include "platform/view/Navigator.h"
#include "platform/view/Style.h"
#include "ui/account/EmailMyInspection.h"
#include "ui/reports/businessInfoMain.h"
#include "ui/shell/Chrome.h"
#include "ui/shell/StorageMessages.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString reportFolder = QStringLiteral("InspectionsToSend/");
}

ExportPDF::ExportPDF() {
    setTitle(QStringLiteral("1. Export PDF"));
    Chrome::noViewChrome(this);

    auto* page = new Page;
    auto* picture = new QLabel;
    picture->setObjectName(QStringLiteral("pdfIcon"));
    picture->setAlignment(Qt::AlignCenter);
    picture->setPixmap(assetPixmap(QStringLiteral("icons/pdf.png")));
    page->column()->addWidget(picture);

    auto* question = new QLabel(QStringLiteral("Create the PDF report of this inspection?"));
    setTextLook(question, TextLook::Heading);
    question->setWordWrap(true);
    question->setAlignment(Qt::AlignCenter);
    page->column()->addWidget(question);
    auto* explanation = new QLabel(QStringLiteral(
        "The report carries your business details from Business Info, every component with its findings, "
        "notes and photos. It is saved on this device and then ready to e-mail."));
    explanation->setWordWrap(true);
    setTextLook(explanation, TextLook::Secondary);
    page->column()->addWidget(explanation);
    page->column()->addSpacing(16);

    m_btnYes = new QPushButton(QStringLiteral("Create PDF Report"));
    m_btnYes->setObjectName(QStringLiteral("btnYes"));
    makePrimary(m_btnYes);
    connect(m_btnYes, &QPushButton::clicked, this, &ExportPDF::btnYes_clickHandler);
    page->column()->addWidget(m_btnYes);
    m_lblNoBusinessName = new QLabel(QStringLiteral("The report needs your business name: enter it in Business Info "
                                                    "(Interactive Forms) first."));
    m_lblNoBusinessName->setObjectName(QStringLiteral("lblNoBusinessName"));
    makeReason(m_lblNoBusinessName);
    m_lblNoBusinessName->hide();
    page->column()->addWidget(m_lblNoBusinessName);
    m_btnCancel = new QPushButton(QStringLiteral("Cancel"));
    m_btnCancel->setObjectName(QStringLiteral("btnCancel"));
    connect(m_btnCancel, &QPushButton::clicked, this, &ExportPDF::btnCancel_clickHandler);
    page->column()->addWidget(m_btnCancel);
    m_btnNext = new QPushButton(QStringLiteral("Next"));
    m_btnNext->setObjectName(QStringLiteral("btnNext"));
    m_btnNext->hide();
    page->column()->addWidget(m_btnNext);

    m_bi = new BusyIndicator;
    m_bi->setObjectName(QStringLiteral("bi"));
    m_bi->hide();
    page->column()->addWidget(m_bi, 0, Qt::AlignHCenter);
    page->column()->addStretch(1);
    addElement(page);
}

ExportPDF::~ExportPDF() = default;

void ExportPDF::creationComplete() {
    // Whatever screen above was popped (the business profile or the e-mail screen), this one
    // goes too, so that one Back unwinds to the inspection list.
    if (hasReturnNotice()) {
        navigator()->pop();
        return;
    }
    I = data().value(QStringLiteral("ins")).toMap();
    DataToSend.insert(QStringLiteral("user"), data().value(QStringLiteral("user")));

    const Storage& storage = Application::instance()->storage();
    BusinessInfoStore profile(storage);
    if (!profile.isOpen()) {
        // The profile editor could not store a profile either: the user is told here instead.
        StorageMessages::setupFailed(this, QString::fromLatin1(BusinessInfoStore::fileName));
        m_btnYes->setEnabled(false);
        return;
    }
    BusinessInfo = profile.profile();
    if (BusinessInfo.value(QStringLiteral("Contact")).toString().isEmpty())
        navigator()->push<businessInfoMain>();

    InsParts = InspectionStore(storage).componentRows(I.value(QStringLiteral("ID")).toLongLong());
    if (BusinessInfo.value(QStringLiteral("BusinessName")).toString().isEmpty()) {
        m_btnYes->setEnabled(false);
        m_lblNoBusinessName->show();
    }
}

void ExportPDF::btnYes_clickHandler() {
    m_bi->show();
    // A report that cannot be drawn or saved leaves the screen as it was, with a message.
    if (!CreatePDF(InsParts, BusinessInfo, I))
        m_bi->hide();
}

void ExportPDF::btnCancel_clickHandler() {
    navigator()->pop();
}

bool ExportPDF::CreatePDF(const QList<Record>& insParts, const Record& businessInfo, const Record& record) {
    const Storage& storage = Application::instance()->storage();
    pdf = std::make_unique<PdfDocument>();
    DataToSend.insert(QStringLiteral("bn"), businessInfo.value(QStringLiteral("BusinessName")).toString());
    const qint64 id = record.value(QStringLiteral("ID")).toLongLong();
    InspectionStore store(storage);
    InspectionReport report(storage, record, businessInfo);
    const bool drawn =
        report.draw(*pdf, insParts, [&store, id](const QString& name) { return store.componentFindings(id, name); });
    if (!drawn) {
        qCWarning(lcPdf) << "report of inspection" << id << "not drawn";
        Toast::show(this,
                    QStringLiteral("The report could not be made: a photo of this inspection or your logo cannot be "
                                   "read. Check them, then try again."),
                    6000);
        return false;
    }
    return savePDF(*pdf);
}

bool ExportPDF::savePDF(PdfDocument& document) {
    const Storage& storage = Application::instance()->storage();
    const QString name = InspectionReport::fileName(I.value(QStringLiteral("Name")).toString());
    const QString target = reportFolder + name;
    const qint64 id = I.value(QStringLiteral("ID")).toLongLong();
    const ReportOwners owners(storage);
    if (storage.exists(Storage::Root::Shared, target) && owners.owner(name) != id && m_replaceConfirmed != name) {
        m_replaceConfirmed = name;
        Toast::show(this,
                    QStringLiteral("A report of another inspection is saved as %1. Tap %2 again to replace it.")
                        .arg(name, m_btnYes->text()),
                    6000);
        return false;
    }
    if (!storage.write(Storage::Root::Shared, target, document.save())) {
        StorageMessages::saveFailed(this, name);
        return false;
    }
    if (!owners.setOwner(name, id))
        qCWarning(lcUi) << "the owner of" << name << "is not recorded";
    file = storage.path(Storage::Root::Shared, target);
    DataToSend.insert(QStringLiteral("file"), file);
    m_btnYes->hide();
    m_btnCancel->hide();
    m_btnNext->show();
    navigator()->push<EmailMyInspection>(DataToSend);
    return true;
}
