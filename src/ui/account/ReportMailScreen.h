#pragma once

#include "platform/view/View.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// What the two report e-mail screens share: the sender, recipient and message, the attached
// report and its upload to the maker's relay script, followed in the progress box. The data
// object carries the report as `file` (its path) and the account e-mail under senderField.
class ReportMailScreen : public View {
    Q_OBJECT
public:
    static constexpr const char* path = "/FlumoraSendIt.php";

    explicit ReportMailScreen(const QString& senderField);

    Record returnObject() const override { return {{QStringLiteral("Flag"), true}}; }

protected:
    void creationComplete() override;
    // The business name sent as `bn`.
    virtual QString businessName() const = 0;

private:
    void btnSend_clickHandler();
    void btnCancel_clickHandler();
    void dataProgress(qint64 sent, qint64 total);
    void killFile();
    void killProcess();

    QString m_senderField;
    QString fileToSend;
    int allElements = -1;

    QLineEdit* tiUser;
    QLineEdit* tiCustomer;
    QPlainTextEdit* message;
    QLabel* alert;
    QLabel* lblAttachment;
    QPushButton* btnSend;
    QPushButton* btnCancel;
};
