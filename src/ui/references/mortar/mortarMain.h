#pragma once

#include "platform/view/View.h"

class ItemList;

// The seven mortar types; a tap opens the type's mix, use and strength.
class mortarMain : public View {
    Q_OBJECT
public:
    mortarMain();

    static QList<Record> types();

protected:
    void creationComplete() override;

private:
    void view1_creationCompleteHandler();
    void listTypes_changeHandler(int index);

    ItemList* m_listTypes;
};
