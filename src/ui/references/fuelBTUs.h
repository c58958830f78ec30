#pragma once

#include "platform/view/View.h"

// The heat content of fuels, per unit, with a link to public energy statistics.
class fuelBTUs : public View {
    Q_OBJECT
public:
    fuelBTUs();

    static QList<Record> fuelRows();

protected:
    void creationComplete() override;

private:
    void view1_creationCompleteHandler();
    void button2_clickHandler();
};
