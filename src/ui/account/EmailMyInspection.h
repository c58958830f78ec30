#pragma once

#include "ui/account/ReportMailScreen.h"

// E-mails a report the report screen has just saved. Data object: `user` (the account e-mail),
// `bn` (the business name printed on the report) and `file` (the report's path).
class EmailMyInspection : public ReportMailScreen {
    Q_OBJECT
public:
    EmailMyInspection();

protected:
    QString businessName() const override;
};
