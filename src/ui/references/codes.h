#pragma once

#include "platform/view/View.h"

class ItemList;

// The codes and standards a chimney professional works to; a tap opens one of them.
class codes : public View {
    Q_OBJECT
public:
    codes();

    // The code reference rows: sName is the name, sText what CodeDetails shows.
    static QList<Record> references();

protected:
    void creationComplete() override;

private:
    void mainCodeList_changeHandler(int index);

    ItemList* m_mainCodeList;
};
