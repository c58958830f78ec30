#pragma once

#include "platform/view/View.h"

class QLabel;
class QTextBrowser;

// One code reference: its name and what it governs.
class CodeDetails : public View {
    Q_OBJECT
public:
    CodeDetails();

protected:
    void creationComplete() override;

private:
    QLabel* m_name;
    QTextBrowser* m_detail;
};
