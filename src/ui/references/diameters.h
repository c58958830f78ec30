#pragma once

#include "platform/view/View.h"

// Round liner diameters with their cross-section areas.
class diameters : public View {
    Q_OBJECT
public:
    diameters();

    // Inside diameters in inches, smallest first.
    static QList<double> sizes();
    static QList<Record> rows();

protected:
    void creationComplete() override;

private:
    void view1_creationCompleteHandler();
};
