#pragma once

#include "platform/view/View.h"

class QLabel;

// One saved report: e-mail it again (after a login) or delete it. Data object: `file`, the
// report's path.
class ViewPDF : public View {
    Q_OBJECT
public:
    ViewPDF();

protected:
    void creationComplete() override;

private:
    void btnEmail_clickHandler();
    void btnDelete_clickHandler();

    QString pdf;
    QLabel* lblFile;
};
