#pragma once

#include "platform/view/View.h"

class ArticleMain : public View {
    Q_OBJECT
public:
    ArticleMain();
};
