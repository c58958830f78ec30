#pragma once

#include "platform/view/View.h"

class ItemList;

// Useful Articles: the three guides, each opened by its row's position in the list.
class ArticleMain : public View {
    Q_OBJECT
public:
    ArticleMain();

private:
    void articleList_changeHandler(int index);

    ItemList* m_articleList;
};
