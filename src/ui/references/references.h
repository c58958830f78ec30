#pragma once

#include "platform/view/View.h"

class ItemList;

// The References menu: 17 fixed entries, each opening the screen of its position in the list.
class references : public View {
    Q_OBJECT
public:
    references();

private:
    void refMainList_changeHandler(int index);

    ItemList* m_list;
};
