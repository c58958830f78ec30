#pragma once

#include "platform/view/View.h"

class ItemList;
class QTextBrowser;

// Which sheet-metal gauge single-wall connector pipe of a given diameter needs.
class gauges : public View {
    Q_OBJECT
public:
    gauges();

    static QList<Record> gaugeList();

protected:
    void creationComplete() override;

private:
    void view1_creationCompleteHandler();
    void lstPipes_changeHandler(int index);

    ItemList* m_lstPipes;
    QTextBrowser* m_lblSize;
};
