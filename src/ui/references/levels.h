#pragma once

#include "platform/view/View.h"

class ItemList;
class QTextBrowser;

// The three levels of chimney inspection: pick a level, read its summary.
class levels : public View {
    Q_OBJECT
public:
    levels();

    // The summary of a level by its key "1", "2" or "3" (compared exactly), as rich text with its
    // lists; empty for any other key.
    static QString levelText(const QString& key);

protected:
    void creationComplete() override;

private:
    void init();
    void sections_changeHandler(int index);

    ItemList* m_level;
    QTextBrowser* m_txtInfo;
};
