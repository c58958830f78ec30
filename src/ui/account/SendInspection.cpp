#include "ui/account/SendInspection.h"

#include "platform/view/Navigator.h"
#include "ui/account/sendMyInspection.h"

void SendInspection::commenceSending(const QString& email) {
    navigator()->push<sendMyInspection>({{QStringLiteral("email"), email}, {QStringLiteral("ins"), data()}});
}
