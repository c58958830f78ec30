#include "ui/guides/ArticleMain.h"

#include "ui/shell/Chrome.h"

ArticleMain::ArticleMain()
{
    setTitle(QStringLiteral("Useful Articles"));
    Chrome::standard(this);
}
