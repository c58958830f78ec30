#pragma once

#include "ui/account/LoginScreen.h"

// The login before an inspection is uploaded; its data object is the inspection record (a people row).
class SendInspection : public LoginScreen {
    Q_OBJECT
public:
    SendInspection() = default;

protected:
    void commenceSending(const QString& email) override;
};
