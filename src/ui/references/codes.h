#pragma once

#include "platform/view/View.h"

class ItemList;

// The codes and standards a chimney professional works to; a tap opens one of them.
class codes : public View {
    Q_OBJECT
public:
    codes();

protected:
    void creationComplete() override;

private:
    // The code reference rows that come with the app: sName is the name, sText the rich text that
    // CodeDetails shows. A missing file gives no rows and the sentence that says so.
    static QList<Record> references(QString* error);
    void mainCodeList_changeHandler(int index);

    ItemList* m_mainCodeList;
};
