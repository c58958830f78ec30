#include "ui/reports/EmailInspection.h"

#include "platform/view/Navigator.h"
#include "ui/reports/ExportPDF.h"

void EmailInspection::commenceSending(const QString& email) {
    navigator()->push<ExportPDF>({{QStringLiteral("user"), email}, {QStringLiteral("ins"), data()}});
}
