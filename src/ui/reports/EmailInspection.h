#pragma once

#include "ui/account/LoginScreen.h"

// The login before the PDF report of an inspection is made and e-mailed; its data object is the inspection record.
class EmailInspection : public LoginScreen {
    Q_OBJECT
public:
    EmailInspection() = default;

protected:
    void commenceSending(const QString& email) override;
};
