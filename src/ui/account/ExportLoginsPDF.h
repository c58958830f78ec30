#pragma once

#include "ui/account/LoginScreen.h"

// The login before a saved report is e-mailed again; its data object holds the report as `file`.
class ExportLoginsPDF : public LoginScreen {
    Q_OBJECT
public:
    ExportLoginsPDF() = default;

protected:
    void commenceSending(const QString& email) override;
};
