#include "core/inspections/Checklists.h"
#include "core/inspections/Results.h"

#include <QTest>

// The checklists are stored data: the texts below are what findings hold and reports print.
class ChecklistCatalogue : public QObject {
    Q_OBJECT
private slots:
    void typesInPickerOrder_data();
    void typesInPickerOrder();
    void singleListsHoldOneHundredItems();
    void everyListEndsWithOther();
    void labelsThatDifferFromTheStoredText_data();
    void labelsThatDifferFromTheStoredText();
    void noOtherLabelDiffers();
    void likeItemsStayDistinctTexts();
    void typeLookupIsExact_data();
    void typeLookupIsExact();
    void storedResultsMapToTheDropDown_data();
    void storedResultsMapToTheDropDown();
    void brokenCataloguesAreErrors_data();
    void brokenCataloguesAreErrors();
    void itemsAreTextsOrLabelledTexts();
};

void ChecklistCatalogue::typesInPickerOrder_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("pickerText");
    QTest::addColumn<QString>("typeText");
    QTest::addColumn<int>("items");
    const struct {
        const char* cls;
        const char* picker;
        const char* type;
        int items;
    } rows[] = {
        {"MasonryFireplace", "Masonry Fireplace", "Masonry Fireplace", 13},
        {"WoodStove", "WoodStove or Insert", "Woodstove or Insert", 8},
        {"Connectors", "Connectors", "Connectors", 9},
        {"MasonryChimney", "Masonry Chimney/Flue", "Masonry Chimney/Flue", 14},
        {"MasonryChimneyTop", "Masonry Chimney Top", "Masonry Chimney Top", 11},
        {"MasonryOutside", "Masonry Outside", "Masonry Outside", 7},
        {"FactoryBuiltFireplace", "Factory Built Fireplace", "Factory Built Fireplace", 13},
        {"FactoryBuiltChimney", "Factory Built Chimney", "Factory Built Chimney", 12},
        {"FactoryBuiltChimneyTop", "Factory Built Chimney Top", "Factory Built Chimney Top", 8},
        {"CoScreener", "Carbon Monoxide Screener", "Carbon Monoxide Screener", 5},
        {"MasonryFireplaceSystem", "Masonry Fireplace System", "Masonry Fireplace System", 37},
        {"FactoryFireplaceSystem", "Factory Built Fireplace System", "Factory Built Fireplace System", 31},
        {"woodstoveMasonrySystem", "Woodstove - Masonry Chimney", "Woodstove - Masonry Chimney", 29},
        {"woodstoveFactorySystem", "Woodstove - Factory Built Chimney", "Woodstove - Factory Built Chimney", 27},
        {"hamc", "Heating Appliance(s) - Masonry Chimney", "Heating Appliance(s) - Masonry Chimney", 20},
        {"hafc", "Heating Appliance(s) - Factory Chimney", "Heating Appliance(s) - Factory Chimney", 17},
    };
    int index = 0;
    for (const auto& r : rows) {
        QTest::newRow(r.cls) << index << QString::fromUtf8(r.cls) << QString::fromUtf8(r.picker)
                             << QString::fromUtf8(r.type) << r.items;
        ++index;
    }
}

void ChecklistCatalogue::typesInPickerOrder() {
    QFETCH(int, index);
    QFETCH(QString, className);
    QFETCH(QString, pickerText);
    QFETCH(QString, typeText);
    QFETCH(int, items);
    QCOMPARE(Checklists::types().size(), 16);
    const ComponentType& type = Checklists::types().at(index);
    QCOMPARE(type.className, className);
    QCOMPARE(type.pickerText, pickerText);
    QCOMPARE(type.typeText, typeText);
    QCOMPARE(int(type.items.size()), items);
}

void ChecklistCatalogue::singleListsHoldOneHundredItems() {
    int total = 0;
    for (int i = 0; i < 10; ++i)
        total += int(Checklists::types().at(i).items.size());
    QCOMPARE(total, 100);
}

void ChecklistCatalogue::everyListEndsWithOther() {
    for (const ComponentType& type : Checklists::types()) {
        QCOMPARE(type.items.last().data, QStringLiteral("Other"));
        QCOMPARE(type.items.last().label, QStringLiteral("Other"));
    }
}

void ChecklistCatalogue::labelsThatDifferFromTheStoredText_data() {
    QTest::addColumn<QString>("className");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("stored");
    QTest::newRow("MasonryChimney") << "MasonryChimney" << 5 << "Gaps between Tiles"
                                    << "Gaps Between Tiles";
    QTest::newRow("MasonryFireplaceSystem") << "MasonryFireplaceSystem" << 20 << "Gaps between Tiles"
                                            << "Gaps Between Tiles";
    QTest::newRow("woodstoveMasonrySystem stove")
        << "woodstoveMasonrySystem" << 1 << "Stove - Visible Cracks/Gaps in Steel"
        << "Visible Cracks/Gaps in Steel";
    QTest::newRow("woodstoveMasonrySystem tiles") << "woodstoveMasonrySystem" << 20 << "Gaps between Tiles"
                                                  << "Gaps Between Tiles";
    QTest::newRow("woodstoveFactorySystem stove")
        << "woodstoveFactorySystem" << 1 << "Stove - Visible Cracks/Gaps in Steel"
        << "Visible Cracks/Gaps in Steel";
    QTest::newRow("hamc") << "hamc" << 11 << "Gaps between Tiles"
                          << "Gaps Between Tiles";
}

void ChecklistCatalogue::labelsThatDifferFromTheStoredText() {
    QFETCH(QString, className);
    QFETCH(int, position);
    QFETCH(QString, label);
    QFETCH(QString, stored);
    for (const ComponentType& type : Checklists::types()) {
        if (type.className != className)
            continue;
        QCOMPARE(type.items.at(position - 1).label, label);
        QCOMPARE(type.items.at(position - 1).data, stored);
        return;
    }
    QFAIL("no such checklist");
}

void ChecklistCatalogue::noOtherLabelDiffers() {
    int differing = 0;
    for (const ComponentType& type : Checklists::types())
        for (const ChecklistItem& item : type.items)
            differing += item.label != item.data ? 1 : 0;
    QCOMPARE(differing, 6);
}

void ChecklistCatalogue::likeItemsStayDistinctTexts() {
    const auto items = [](int index) {
        QStringList texts;
        for (const ChecklistItem& item : Checklists::types().at(index).items)
            texts << item.data;
        return texts;
    };
    QVERIFY(items(0).contains("Hearth 16in. or 20in.?"));
    QVERIFY(items(6).contains("Hearth 16in or 20in"));
    QVERIFY(items(3).contains("Direct Connect Sizing (<3:1 Outside, <2:1 Inside)"));
    QVERIFY(items(10).contains("Smoke Stains On Face"));
    QVERIFY(items(10).contains("Crown / Splay / Wash Condition"));
    QCOMPARE(items(13).at(6), QStringLiteral("Clearance To Combustibles"));
    QCOMPARE(items(13).at(16), QStringLiteral("Clearance to Combustibles"));
    QCOMPARE(items(7).at(9), QStringLiteral("Level II - Insulation / Joist Sheilds"));
    QCOMPARE(items(9).at(2), QStringLiteral("Persistant Headaches / Flu like symptoms?"));
}

void ChecklistCatalogue::typeLookupIsExact_data() {
    QTest::addColumn<QString>("typeText");
    QTest::addColumn<int>("index");
    QTest::newRow("stored woodstove text") << "Woodstove or Insert" << 1;
    QTest::newRow("picker text") << "WoodStove or Insert" << -1;
    QTest::newRow("other case") << "masonry fireplace" << -1;
    QTest::newRow("trailing blank") << "Connectors " << -1;
    QTest::newRow("last") << "Heating Appliance(s) - Factory Chimney" << 15;
}

void ChecklistCatalogue::typeLookupIsExact() {
    QFETCH(QString, typeText);
    QFETCH(int, index);
    QCOMPARE(Checklists::indexOfType(typeText), index);
}

void ChecklistCatalogue::storedResultsMapToTheDropDown_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("index");
    QTest::newRow("no problem") << "Inspected: No Apparent Problem" << 0;
    QTest::newRow("unsure") << "Unable To Determine" << 1;
    QTest::newRow("problem") << "Problem Apparent / Not Satisfactory" << 2;
    QTest::newRow("n/a") << "N/A" << 3;
    QTest::newRow("other case") << "unable to determine" << 3;
    QTest::newRow("empty") << "" << 3;
}

void ChecklistCatalogue::storedResultsMapToTheDropDown() {
    QFETCH(QString, stored);
    QFETCH(int, index);
    QCOMPARE(Results::indexOf(stored), index);
}

void ChecklistCatalogue::brokenCataloguesAreErrors_data() {
    QTest::addColumn<QByteArray>("json");
    QTest::newRow("not json") << QByteArray("[{\"className\": ");
    QTest::newRow("not a list") << QByteArray(R"({"className": "Connectors"})");
    QTest::newRow("no items") << QByteArray(
        R"([{"className": "Connectors", "pickerText": "Connectors", "typeText": "Connectors"}])");
    QTest::newRow("no type text") << QByteArray(R"([{"className": "Connectors", "pickerText": "Connectors",
                                                 "items": ["Other"]}])");
    QTest::newRow("empty item") << QByteArray(R"([{"className": "Connectors", "pickerText": "Connectors",
                                               "typeText": "Connectors", "items": ["Sealed?", ""]}])");
    QTest::newRow("item without data") << QByteArray(R"([{"className": "Connectors", "pickerText": "Connectors",
                                                      "typeText": "Connectors", "items": [{"label": "Sealed?"}]}])");
}

void ChecklistCatalogue::brokenCataloguesAreErrors() {
    QFETCH(QByteArray, json);
    const Checklists::Parsed parsed = Checklists::parse(json);
    QVERIFY(!parsed.error.isEmpty());
    QVERIFY(parsed.types.isEmpty());
}

void ChecklistCatalogue::itemsAreTextsOrLabelledTexts() {
    const Checklists::Parsed parsed = Checklists::parse(R"([{"className": "hamc", "pickerText": "Heating",
        "typeText": "Heating", "items": ["Other", {"label": "Gaps between Tiles", "data": "Gaps Between Tiles"}]}])");
    QVERIFY2(parsed.error.isEmpty(), qPrintable(parsed.error));
    QCOMPARE(parsed.types.size(), 1);
    QCOMPARE(parsed.types[0].items.at(0).label, QStringLiteral("Other"));
    QCOMPARE(parsed.types[0].items.at(0).data, QStringLiteral("Other"));
    QCOMPARE(parsed.types[0].items.at(1).label, QStringLiteral("Gaps between Tiles"));
    QCOMPARE(parsed.types[0].items.at(1).data, QStringLiteral("Gaps Between Tiles"));
}

QTEST_GUILESS_MAIN(ChecklistCatalogue)
#include "tst_checklist_catalogue.moc"
