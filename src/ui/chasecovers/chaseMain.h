#pragma once

#include "core/chasecovers/ChaseCoverStore.h"
#include "platform/view/View.h"

#include <memory>

class ItemList;

// The chase-cover designs, the way into the chase covers: every stored design, reloaded on every
// creation; a tap opens the design, New starts one.
class chaseMain : public View {
    Q_OBJECT
public:
    chaseMain();

protected:
    void creationComplete() override;

private:
    void openDB();
    void getAllCovers();
    void coverList_changeHandler(int index);
    void btnAddNew_clickHandler();

    ItemList* m_coverList;
    std::unique_ptr<ChaseCoverStore> m_store;
};
