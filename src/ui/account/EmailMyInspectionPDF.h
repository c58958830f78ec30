#pragma once

#include "platform/Record.h"
#include "ui/account/ReportMailScreen.h"

// E-mails a saved report again. Data object: `email` (the account e-mail) and `file` (the report's
// path); the business name comes from the business profile.
class EmailMyInspectionPDF : public ReportMailScreen {
    Q_OBJECT
public:
    EmailMyInspectionPDF();

protected:
    void creationComplete() override;
    QString businessName() const override;

private:
    Record BusinessInfo;
};
