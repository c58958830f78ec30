#pragma once

#include "platform/view/View.h"

class ItemList;

// Chimney chemicals; a tap opens the product's coverage, temperature limit and cure times.
class coverages : public View {
    Q_OBJECT
public:
    coverages();

    static QList<Record> chemicalRows();

protected:
    void creationComplete() override;

private:
    void chemicals_changeHandler(int index);

    ItemList* m_chemicals;
};
