#include "ReferenceTestHelpers.h"
#include "platform/controls/ItemList.h"
#include "platform/view/ViewChrome.h"
#include "ui/references/ChartPicture.h"
#include "ui/references/alloys.h"

#include <QLayout>
#include <QPushButton>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextList>

using namespace ReferenceTests;

// Pages with a layout per orientation: what each state shows, and what it keeps through turns.
class ReferenceOrientation : public QObject {
    Q_OBJECT
private slots:
    void alloyLayoutsKeepTheirOwnChoice();
    void alloyHintIsInTheLandscapeAreaWhateverTheStart();
    void appliancesSwitchListsAndTitles();
    void ovalChartFollowsTheDevice();
    void carbonMonoxidePageIsTheSameBothWays();
};

namespace {
QString text(Fixture& f, const char* area) {
    return f.find<QTextBrowser>(area)->toPlainText();
}
} // namespace

void ReferenceOrientation::alloyLayoutsKeepTheirOwnChoice() {
    Fixture f;
    f.start();
    QVERIFY(openEntry(f, 8));
    QVERIFY(f.find<ItemList>("AlloyList0")->isVisible());
    QVERIFY(!f.find<ItemList>("AlloyList")->isVisible());
    const QString hint = QStringLiteral("Select an alloy to the left to see information.");
    QVERIFY(!text(f, "ta0").contains(hint));

    QVERIFY(f.tapRow("AlloyList0", 2));
    const QString portraitChoice = text(f, "ta0");
    QVERIFY(portraitChoice.startsWith(QStringLiteral("316 / 316L  [Stainless Steel]")));
    QCOMPARE(text(f, "ta1"), hint);

    turn(f, true);
    QVERIFY(f.find<ItemList>("AlloyList")->isVisible());
    QVERIFY(!f.find<ItemList>("AlloyList0")->isVisible());
    QCOMPARE(text(f, "ta1"), hint);
    QCOMPARE(f.find<ItemList>("AlloyList")->selectedIndex(), -1);
    QVERIFY(f.tapRow("AlloyList", 0));
    const QString landscapeChoice = text(f, "ta1");
    QVERIFY(landscapeChoice.startsWith(QStringLiteral("321  [Stainless Steel]")));
    QCOMPARE(text(f, "ta0"), portraitChoice);

    turn(f, false);
    QCOMPARE(text(f, "ta0"), portraitChoice);
    QCOMPARE(f.find<ItemList>("AlloyList0")->selectedIndex(), 2);
    turn(f, true);
    QCOMPARE(text(f, "ta1"), landscapeChoice);
    QCOMPARE(f.find<ItemList>("AlloyList")->selectedIndex(), 0);
    QCOMPARE(f.currentClass(), QStringLiteral("alloys"));
}

void ReferenceOrientation::alloyHintIsInTheLandscapeAreaWhateverTheStart() {
    Fixture f;
    f.start();
    QVERIFY(openEntry(f, 8));
    QVERIFY(f.tapRow("AlloyList0", 0));
    QVERIFY(f.chooseMenuItem("btnAbout"));
    f.pressBack();
    QCOMPARE(f.currentClass(), QStringLiteral("alloys"));
    QCOMPARE(f.find<ItemList>("AlloyList0")->selectedIndex(), -1);
    QVERIFY(!text(f, "ta0").contains(QStringLiteral("[Stainless Steel]")));
    turn(f, true);
    QCOMPARE(text(f, "ta1"), QStringLiteral("Select an alloy to the left to see information."));
}

void ReferenceOrientation::appliancesSwitchListsAndTitles() {
    Fixture f;
    f.start();
    QVERIFY(openEntry(f, 10));
    for (int turnNo = 0; turnNo < 2; ++turnNo) {
        QCOMPARE(f.title(), QStringLiteral("Appl. Catagories"));
        QVERIFY(f.find<QWidget>("hGroup")->isVisible());
        QVERIFY(f.find<ItemList>("appList")->isVisible());
        QVERIFY(!f.find<ItemList>("appList2") || !f.find<ItemList>("appList2")->isVisible());
        turn(f, true);
        QCOMPARE(f.title(), QStringLiteral("Appliance Catagory Definitions"));
        QVERIFY(f.find<ItemList>("appList2")->isVisible());
        QVERIFY(!f.find<ItemList>("appList")->isVisible());
        turn(f, false);
    }
    const QList<Record> categories = f.find<ItemList>("appList")->rows();
    QStringList names;
    for (const Record& row : categories)
        names.append(row.value("sName").toString());
    QVERIFY(names.contains("Category I") && names.contains("Category II") && names.contains("Category III") &&
            names.contains("Category IV"));
    for (const Record& row : categories)
        QVERIFY(!row.value("sDesc").toString().isEmpty());
    QCOMPARE(pings(f, 2), (QStringList{"Home", "Appliance Types"}));
}

void ReferenceOrientation::ovalChartFollowsTheDevice() {
    Fixture f;
    f.start();
    QVERIFY(openEntry(f, 13));
    auto visibleChart = [&f] {
        for (auto* chart : f.current()->findChildren<ChartPicture*>("ovalChart"))
            if (chart->isVisible())
                return chart;
        return static_cast<ChartPicture*>(nullptr);
    };
    ChartPicture* upright = visibleChart();
    QVERIFY(upright);
    QCOMPARE(upright->widthShare(), 0.9);
    QCOMPARE(upright->parentWidget()->layout()->contentsMargins().top(), 20);
    QVERIFY(!upright->pixmap().isNull());
    QCOMPARE(upright->pixmap().width(), qRound(upright->width() * 0.9));

    turn(f, true);
    ChartPicture* sideways = visibleChart();
    QVERIFY(sideways && sideways != upright);
    QCOMPARE(sideways->widthShare(), 1.0);
    QCOMPARE(sideways->pixmap().width(), sideways->width());
    QCOMPARE(sideways->alignment() & Qt::AlignVCenter, Qt::AlignVCenter);
}

void ReferenceOrientation::carbonMonoxidePageIsTheSameBothWays() {
    Fixture f;
    f.start();
    QVERIFY(openEntry(f, 9));
    const QString upright = text(f, "coText");
    const QStringList headings{"Possible Sources of Excessive CO Levels",
                               "Problems to Expect from Various levels of CO", "Symptoms of CO poisoning",
                               "What to do for CO Poisoning"};
    int last = -1;
    for (const QString& heading : headings) {
        const int at = upright.indexOf(heading);
        QVERIFY2(at > last, qPrintable(heading));
        last = at;
    }
    auto* document = f.find<QTextBrowser>("coText")->document();
    QList<int> items(4, 0);
    int section = -1;
    QStringList concentrations;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (int i = 0; i < headings.size(); ++i)
            if (block.text().contains(headings[i]))
                section = i;
        if (block.textList()) {
            ++items[section];
            if (section == 1)
                concentrations.append(block.text().section(QLatin1Char(' '), 0, 0));
            if (section == 3 && items[section] == 1) {
                QCOMPARE(block.text(), block.text().toUpper());
                QVERIFY(block.text().endsWith(QLatin1Char('!')));
            }
        }
    }
    QCOMPARE(items, (QList<int>{5, 6, 16, 4}));
    QCOMPARE(concentrations, (QStringList{"35", "70-200", "800", "1000", "3200", "12,800"}));

    auto* menu = f.current()->chrome()->findChild<QPushButton*>("visitus");
    const int uprightRight = menu->mapTo(f.current(), QPoint(menu->width(), 0)).x() - f.current()->width();
    turn(f, true);
    QCOMPARE(text(f, "coText"), upright);
    QVERIFY(menu->styleSheet().contains(QStringLiteral("margin-right: 33px")));
    turn(f, false);
    QVERIFY(menu->styleSheet().isEmpty());
    QCOMPARE(menu->mapTo(f.current(), QPoint(menu->width(), 0)).x() - f.current()->width(), uprightRight);
    QCOMPARE(pings(f, 2), (QStringList{"Home", "CO"}));
}

QTEST_MAIN(ReferenceOrientation)
#include "tst_reference_orientation.moc"
