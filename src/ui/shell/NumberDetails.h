#pragma once

#include "platform/view/View.h"

#include <QUrl>

class QLabel;
class QPushButton;

// One directory entry (the data object): what the body does, a button that calls its number
// and one that opens its web site. The web button is enabled only when the device had an
// active Wi-Fi or mobile connection when the screen was created.
class NumberDetails : public View {
    Q_OBJECT
public:
    NumberDetails();

    // "tel:" and the number exactly as stored, blanks and dashes included.
    static QUrl telLink(const QString& number);

protected:
    void creationComplete() override;

private:
    void checkDev();
    void btnPhone_clickHandler();
    void webBtn_clickHandler();

    QLabel* m_name;
    QLabel* m_details;
    QPushButton* m_btnPhone;
    QPushButton* m_webBtn;
};
