#include "ui/account/EmailMyInspectionPDF.h"

#include "core/reports/BusinessInfoStore.h"
#include "platform/view/Application.h"
#include "ui/shell/StorageMessages.h"

EmailMyInspectionPDF::EmailMyInspectionPDF()
    : ReportMailScreen(QStringLiteral("email")) {}

void EmailMyInspectionPDF::creationComplete() {
    ReportMailScreen::creationComplete();
    BusinessInfoStore profile(Application::instance()->storage());
    if (!profile.isOpen())
        StorageMessages::setupFailed(this, QString::fromLatin1(BusinessInfoStore::fileName));
    BusinessInfo = profile.profile();
}

QString EmailMyInspectionPDF::businessName() const {
    return BusinessInfo.value(QStringLiteral("BusinessName")).toString();
}
