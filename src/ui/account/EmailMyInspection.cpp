#include "ui/account/EmailMyInspection.h"

EmailMyInspection::EmailMyInspection()
    : ReportMailScreen(QStringLiteral("user")) {}

QString EmailMyInspection::businessName() const {
    return data().value(QStringLiteral("bn")).toString();
}
