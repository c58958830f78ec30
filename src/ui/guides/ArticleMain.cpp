#include "ui/guides/ArticleMain.h"

#include "platform/controls/ItemList.h"
#include "platform/view/Navigator.h"
#include "ui/guides/DUGChimneys.h"
#include "ui/guides/DUGFix.h"
#include "ui/guides/DUGOil.h"
#include "ui/guides/articles.h"
#include "ui/shell/Chrome.h"

namespace {
Record article(const QString& name, const QString& message) {
    return {{QStringLiteral("sName"), name}, {QStringLiteral("sMess"), message}};
}
} // namespace

ArticleMain::ArticleMain()
    : m_articleList(new ItemList) {
    setTitle(QStringLiteral("Useful Articles"));
    Chrome::standard(this);

    m_articleList->setObjectName(QStringLiteral("articleList"));
    m_articleList->setRenderer([](const Record& row, int) { return new articles(row); });
    m_articleList->setRows({
        article(QStringLiteral("Chimneys, Vents and Connectors"),
                QStringLiteral("The kinds, what each is made of and what it may serve")),
        article(QStringLiteral("Venting Oil Appliances"),
                QStringLiteral("Rules of thumb for connectors, chimneys and dampers on oil")),
        article(QStringLiteral("Fixing It"), QStringLiteral("Six jobs that went wrong and how to put them right")),
    });
    connect(m_articleList, &ItemList::changed, this, &ArticleMain::articleList_changeHandler);
    addElement(m_articleList);

    // Both states carry the same layout: a turn only resizes the list.
    declareOrientationStates(QStringLiteral("portrait"));
}

void ArticleMain::articleList_changeHandler(int index) {
    switch (index) {
    case 0:
        navigator()->push<DUGChimneys>();
        break;
    case 1:
        navigator()->push<DUGOil>();
        break;
    case 2:
        navigator()->push<DUGFix>();
        break;
    default:
        break;
    }
}
