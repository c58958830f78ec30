#include "ui/account/sendMyInspection.h"

#include "ui/shell/Chrome.h"

sendMyInspection::sendMyInspection() {
    setTitle(QStringLiteral("Send Inspection?"));
    Chrome::noViewChrome(this);
}
