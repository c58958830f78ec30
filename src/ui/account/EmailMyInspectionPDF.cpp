#include "ui/account/EmailMyInspectionPDF.h"

#include "core/reports/BusinessInfoStore.h"
#include "platform/view/Application.h"

EmailMyInspectionPDF::EmailMyInspectionPDF()
    : ReportMailScreen(QStringLiteral("email")) {}

void EmailMyInspectionPDF::creationComplete() {
    ReportMailScreen::creationComplete();
    BusinessInfo = BusinessInfoStore(Application::instance()->storage()).profile();
}

QString EmailMyInspectionPDF::businessName() const {
    return BusinessInfo.value(QStringLiteral("BusinessName")).toString();
}
