#include "ui/account/ExportLoginsPDF.h"

#include "platform/view/Navigator.h"
#include "ui/account/EmailMyInspectionPDF.h"

void ExportLoginsPDF::commenceSending(const QString& email) {
    navigator()->push<EmailMyInspectionPDF>(
        {{QStringLiteral("email"), email}, {QStringLiteral("file"), data().value(QStringLiteral("file"))}});
}
