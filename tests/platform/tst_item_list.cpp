#include "platform/controls/ItemList.h"
#include "support/Fixture.h"

#include <QLabel>
#include <QSignalSpy>

// A screen holding one list, as the menus and lists of the app do.
class ListHost : public View {
public:
    ListHost() {
        list->setObjectName("myList");
        addElement(list);
    }
    ItemList* list = new ItemList;
};

class ItemListTest : public QObject {
    Q_OBJECT
private slots:
    void tapReportsTheTappedRow();
    void programSelectionReportsNothing();
    void rendererShowsLabelAndMessage();
};

void ItemListTest::tapReportsTheTappedRow() {
    Fixture f;
    f.start();
    f.navigator().push<ListHost>();
    auto* host = static_cast<ListHost*>(f.current());
    host->list->setRows({{{"label", "One"}}, {{"label", "Two"}}, {{"label", "Three"}}});
    QSignalSpy spy(host->list, &ItemList::changed);
    QVERIFY(f.tapRow("myList", 2));
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.first().first().toInt(), 2);
    QCOMPARE(host->list->selectedRow().value("label").toString(), QStringLiteral("Three"));
}

void ItemListTest::programSelectionReportsNothing() {
    ItemList list;
    list.setRows({{{"label", "One"}}, {{"label", "Two"}}});
    QSignalSpy spy(&list, &ItemList::changed);
    list.setSelectedIndex(1);
    QCOMPARE(list.selectedIndex(), 1);
    QCOMPARE(spy.size(), 0);
}

void ItemListTest::rendererShowsLabelAndMessage() {
    ItemList list;
    list.setRenderer(ItemList::iconLabelMessage("sName", "sDesc"));
    list.setRows({{{"sName", "Alloys"}, {"sDesc", "Stainless grades"}}, {{"sName", "CO"}}});
    QCOMPARE(list.itemWidget(list.item(0))->findChild<QLabel*>("label")->text(), QStringLiteral("Alloys"));
    QCOMPARE(list.itemWidget(list.item(0))->findChild<QLabel*>("message")->text(), QStringLiteral("Stainless grades"));
    QVERIFY(!list.itemWidget(list.item(1))->findChild<QLabel*>("message"));
}

QTEST_MAIN(ItemListTest)
#include "tst_item_list.moc"
