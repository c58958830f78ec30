#pragma once

#include "platform/Record.h"
#include "platform/view/View.h"

class ItemList;

// The telephone and link directory: trade organisations and safety bodies of chimney and
// hearth work, and two buttons that call the maker and open the maker's web site.
class phoneAndLinks : public View {
    Q_OBJECT
public:
    phoneAndLinks();

    // The directory entries that come with the app: name, about, phone (empty where no public
    // number is known) and website.
    static QList<Record> entries();

private:
    void myList_changeHandler(int index);
    void button3_clickHandler();
    void button2_clickHandler();

    ItemList* m_myList;
};
