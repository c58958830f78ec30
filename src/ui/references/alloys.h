#pragma once

#include "platform/view/View.h"

class ItemList;
class QTextBrowser;
class QVBoxLayout;

// Six stainless steel alloys. Each orientation has its own list and text area; the one of a state
// is made the first time the state is entered and then kept with its selection and text.
class alloys : public View {
    Q_OBJECT
public:
    alloys();

    // The formatted text of an alloy by its key (compared exactly); empty for any other key.
    static QString alloyText(const QString& key);

protected:
    void creationComplete() override;
    void buildState(const QString& state) override;
    void enterState(const QString& state) override;

private:
    void initView();
    void AlloyList_changeHandler(int index);
    void AlloyList1_changeHandler(int index);
    static void showAlloy(ItemList* list, int index, QTextBrowser* area);
    ItemList* makeList(const QString& id);

    QVBoxLayout* m_content;
    QWidget* m_landscape = nullptr;
    QWidget* m_portrait = nullptr;
    ItemList* m_AlloyList = nullptr;
    ItemList* m_AlloyList0 = nullptr;
    QTextBrowser* m_ta1 = nullptr;
    QTextBrowser* m_ta0 = nullptr;
};
