#include "ui/account/EmailMyInspectionPDF.h"

EmailMyInspectionPDF::EmailMyInspectionPDF()
    : ReportMailScreen(QStringLiteral("email")) {}

QString EmailMyInspectionPDF::businessName() const {
    return {};
}
