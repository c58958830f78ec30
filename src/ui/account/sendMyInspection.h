#pragma once

#include "platform/view/View.h"

#include <QStringList>

class BusyIndicator;
class QPlainTextEdit;
class QPushButton;

// Uploads one inspection under the user's account: packed into an upload database with copies of
// its photos when the screen opens, then sent file by file. Data object: `email` (the account
// e-mail) and `ins` (the inspection record).
class sendMyInspection : public View {
    Q_OBJECT
public:
    sendMyInspection();

    Record returnObject() const override { return {{QStringLiteral("Flag"), true}}; }

protected:
    void creationComplete() override;

private:
    void createDB();
    void btnSend_clickHandler();
    void btnCancel_clickHandler();
    void btnOk_clickHandler();
    void dataProgress(qint64 sent, qint64 total);
    void killFile(const QString& name);
    void checkIfComplete();
    void uploadFailed(const QString& name);
    void removeProgressBox();
    void appendStatus(const QString& line);

    QString CustomerName;
    int Rand;
    QStringList fileArray;
    int prog = 0;
    int m_boxIndex = -1;
    bool m_failed = false;

    QPlainTextEdit* taStatus;
    BusyIndicator* biSending;
    QPushButton* btnSend;
    QPushButton* btnCancel;
    QPushButton* btnOk;
};
