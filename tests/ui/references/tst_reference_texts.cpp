#include "ReferenceTestHelpers.h"
#include "platform/controls/ItemList.h"
#include "platform/view/Navigator.h"
#include "ui/references/CoveragesInfo.h"
#include "ui/references/alloys.h"
#include "ui/references/levels.h"

#include <QLabel>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextList>

using namespace ReferenceTests;

// The fixed texts of the reference pages, character for character, and the keys that select them.
class ReferenceTexts : public QObject {
    Q_OBJECT
private slots:
    void gaugeRowShowsItsSentence_data();
    void gaugeRowShowsItsSentence();
    void mortarRowOpensItsDetail_data();
    void mortarRowOpensItsDetail();
    void coverageShowsTheProductTexts_data();
    void coverageShowsTheProductTexts();
    void coverageHeadingsAndSizes();
    void coverageCodesMatchWholeAndExactly_data();
    void coverageCodesMatchWholeAndExactly();
    void alloyShowsItsHeading_data();
    void alloyShowsItsHeading();
    void alloyKeysMatchExactly();
    void levelTextHasItsForm_data();
    void levelTextHasItsForm();
    void levelsShowOneTextAtATime();
};

namespace {
QString utf8(const char* text) {
    return QString::fromUtf8(text);
}

// The page's plain text, its line breaks as "\n".
QString plainText(QTextBrowser* area) {
    return area->document()->toPlainText().replace(QChar::LineSeparator, QLatin1Char('\n'));
}

// The character format at the first occurrence of text in the area.
QTextCharFormat formatAt(QTextBrowser* area, const QString& text) {
    QTextCursor cursor = area->document()->find(text);
    return cursor.isNull() ? QTextCharFormat() : cursor.charFormat();
}
} // namespace

void ReferenceTexts::gaugeRowShowsItsSentence_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("sentence");
    QTest::newRow("under 6") << 0 << "< 6in. Pipe"
                             << "For less than 6in diameter pipe, use 26 Gauge.";
    QTest::newRow("6 to 10") << 1 << "6in. - 10in. Pipe"
                             << "For 6in to less than 10in pipe, use 24 Gauge.";
    QTest::newRow("10 to 16") << 2 << "10in. - 16in. Pipe"
                              << "For 10in to 16in pipe, use 22 Gauge pipe.";
}

void ReferenceTexts::gaugeRowShowsItsSentence() {
    QFETCH(int, row);
    QFETCH(QString, label);
    QFETCH(QString, sentence);
    Fixture f;
    f.start();
    QVERIFY(openEntry(f, 6));
    auto* list = f.find<ItemList>("lstPipes");
    QCOMPARE(list->rows().size(), 3);
    QCOMPARE(list->rows().at(row).value("label").toString(), label);
    QVERIFY(f.tapRow("lstPipes", (row + 1) % 3));
    QVERIFY(f.tapRow("lstPipes", row));
    QCOMPARE(f.find<QTextBrowser>("lblSize")->toPlainText(), sentence);
}

void ReferenceTexts::mortarRowOpensItsDetail_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("mix");
    QTest::addColumn<QString>("purpose");
    QTest::addColumn<QString>("strength");
    QTest::newRow("N") << 0 << "Type N Mortar"
                       << "1 - 1 - 6"
                       << "General purpose.  Interior or exterior, above or below grade, load bearing or not."
                       << "750 p.s.i.";
    QTest::newRow("M") << 1 << "Type M Mortar" << utf8("3 – 1 – 12 ") << "Below grade for load bearing."
                       << "2500 p.s.i.";
    QTest::newRow("O") << 2 << "Type O Mortar" << utf8("1 – 2 – 9 ") << "Pointing up, above grade non-load bearing."
                       << "350 p.s.i.";
    QTest::newRow("S") << 3 << "Type S Mortar" << utf8("2 – 1 – 9 ")
                       << "Below grade: foundation walls, retaining walls, walkways etc."
                       << "1800 p.s.i.";
    QTest::newRow("K") << 4 << "Type K Mortar" << utf8("1 – 3 – 10 ") << "Historic restorations, soft brick."
                       << "75 p.s.i.";
    QTest::newRow("lime") << 5 << "Lime Mortar" << utf8("0 – 1 – 3")
                          << utf8("Historic restoration, but don’t do it.  The only reason it was ever used is "
                                  "because Portland wasn’t invented yet.  Use Type K.")
                          << "VERY LOW";
    QTest::newRow("glass block") << 6 << "Glass Block Mortar" << utf8("*1 – 1 – 4")
                                 << "Setting glass blocks; *use waterproof mortar."
                                 << "?";
}

void ReferenceTexts::mortarRowOpensItsDetail() {
    QFETCH(int, row);
    QFETCH(QString, type);
    QFETCH(QString, mix);
    QFETCH(QString, purpose);
    QFETCH(QString, strength);
    Fixture f;
    f.start();
    QVERIFY(openEntry(f, 15));
    const Record chosen = f.find<ItemList>("listTypes")->rows().at(row);
    QVERIFY(f.tapRow("listTypes", row));
    QCOMPARE(f.currentClass(), QStringLiteral("mortarDetail"));
    QCOMPARE(f.title(), QStringLiteral("Mortar Detail"));
    QCOMPARE(f.current()->data(), chosen);
    QCOMPARE(f.find<QLabel>("type")->text(), type);
    QCOMPARE(f.find<QLabel>("mix")->text(), mix);
    QCOMPARE(f.find<QLabel>("purpose")->text(), purpose);
    QCOMPARE(f.find<QLabel>("strength")->text(), strength);
    QVERIFY(f.onWhite());
    f.pressBack();
    QCOMPARE(f.currentClass(), QStringLiteral("mortarMain"));
    QCOMPARE(f.find<ItemList>("listTypes")->selectedIndex(), -1);
}

void ReferenceTexts::coverageShowsTheProductTexts_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("coverage");
    QTest::addColumn<QString>("temperature");
    QTest::addColumn<QString>("cure");
    // Every product opens a page of three sections; the texts below are the edge cases worth
    // reading: the one without a temperature limit, a range, a text ending in a blank, and two
    // products that share a coverage text but not their cure times.
    for (const char* code :
         {"CC", "CS", "CWCC", "FS", "CSWB", "CSSB", "CSV", "MS", "FC", "WT", "MIDC", "T", "CCP", "CTP", "ST", "CCS"})
        QTest::newRow(code) << utf8(code) << QString() << QString() << QString();
    QTest::newRow("CWCC texts") << "CWCC"
                                << "28 ft² with one coat"
                                << "N/A" << QString();
    QTest::newRow("CSSB texts") << "CSSB"
                                << "100-150 ft² on brick"
                                << "40° F to 100° F" << QString();
    QTest::newRow("CS texts") << "CS"
                              << "35-45 ft² per 5 gallons @ 1/8th in. thick "
                              << "Above 45° F" << QString();
    QTest::newRow("ST texts") << "ST"
                              << "About one average smoke chambers per bucket" << QString() << "Wait 48 hours";
    QTest::newRow("CCS texts") << "CCS"
                               << "About one average smoke chambers per bucket" << QString() << "24-48 Hours";
}

void ReferenceTexts::coverageShowsTheProductTexts() {
    QFETCH(QString, code);
    QFETCH(QString, coverage);
    QFETCH(QString, temperature);
    QFETCH(QString, cure);
    Fixture f;
    f.start();
    QVERIFY(openEntry(f, 12));
    const QList<Record> rows = f.find<ItemList>("chemicals")->rows();
    int row = -1;
    for (int i = 0; i < rows.size(); ++i)
        if (rows[i].value("sDesc").toString() == code)
            row = i;
    QVERIFY2(row >= 0, "one row per code");
    // No source describes the products: the list names them by code only.
    QCOMPARE(rows[row].value("sName").toString(), QStringLiteral("Product code ") + code);
    QVERIFY(f.tapRow("chemicals", row));
    QCOMPARE(f.currentClass(), QStringLiteral("CoveragesInfo"));
    QCOMPARE(f.title(), QStringLiteral("Coverages Info"));
    QCOMPARE(f.find<QLabel>("ChemicalLabel")->text(), QStringLiteral("Product code ") + code);
    const QStringList sections = plainText(f.find<QTextBrowser>("txtInfo")).split(QStringLiteral("\n"));
    QCOMPARE(sections.value(0), QStringLiteral("Coverage"));
    QVERIFY(!sections.value(1).isEmpty());
    QCOMPARE(sections.value(4), QStringLiteral("Temperature Limit"));
    QCOMPARE(sections.value(9), QStringLiteral("Dry / Cure Times"));
    QCOMPARE(sections.size(), 11);
    if (!coverage.isEmpty())
        QCOMPARE(sections.value(1), coverage);
    if (!temperature.isEmpty())
        QCOMPARE(sections.value(5), temperature);
    if (!cure.isEmpty())
        QCOMPARE(sections.value(10), cure);
}

void ReferenceTexts::coverageHeadingsAndSizes() {
    Fixture f;
    f.start();
    f.navigator().push<CoveragesInfo>({{"sDesc", "CWCC"}, {"sName", "Crown coating for cold weather"}});
    Fixture::settle();
    auto* area = f.find<QTextBrowser>("txtInfo");
    for (const char* heading : {"Coverage", "Temperature Limit", "Dry / Cure Times"}) {
        const QTextCharFormat format = formatAt(area, QLatin1String(heading));
        QVERIFY(format.fontUnderline());
        QCOMPARE(format.font().pixelSize(), 18);
    }
    const QTextCharFormat text = formatAt(area, QStringLiteral("28 ft"));
    QVERIFY(!text.fontUnderline());
    QCOMPARE(text.font().pixelSize(), 12);
}

void ReferenceTexts::coverageCodesMatchWholeAndExactly_data() {
    QTest::addColumn<Record>("row");
    QTest::addColumn<bool>("matches");
    QTest::newRow("CC") << Record{{"sDesc", "CC"}} << true;
    QTest::newRow("T") << Record{{"sDesc", "T"}} << true;
    QTest::newRow("lower case") << Record{{"sDesc", "cc"}} << false;
    QTest::newRow("blank before") << Record{{"sDesc", " CC"}} << false;
    QTest::newRow("blank after") << Record{{"sDesc", "CC "}} << false;
    QTest::newRow("longer than T") << Record{{"sDesc", "TC"}} << false;
    QTest::newRow("no code") << Record{{"sName", "Something"}} << false;
}

void ReferenceTexts::coverageCodesMatchWholeAndExactly() {
    QFETCH(Record, row);
    QFETCH(bool, matches);
    Fixture f;
    f.start();
    f.navigator().push<CoveragesInfo>(row);
    Fixture::settle();
    QCOMPARE(f.title(), QStringLiteral("Coverages Info"));
    const QString text = plainText(f.find<QTextBrowser>("txtInfo"));
    QCOMPARE(text.startsWith(QStringLiteral("Coverage\n")), matches);
    if (!matches)
        QCOMPARE(text, QStringLiteral("No coverage figures are kept for this product."));
    QCOMPARE(CoveragesInfo::pageHtml(row.value("sDesc").toString()).isEmpty(), !matches);
}

void ReferenceTexts::alloyShowsItsHeading_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("heading");
    QTest::newRow("321") << "321"
                         << "321  [Stainless Steel]";
    QTest::newRow("316ti") << "316ti"
                           << "316Ti  [Stainless Steel]";
    QTest::newRow("316L") << "316L"
                          << "316 / 316L  [Stainless Steel]";
    QTest::newRow("304L") << "304L"
                          << "304 / 304L  [Stainless Steel]";
    QTest::newRow("AL") << "AL" << utf8("AL 29-4C®  [Stainless Steel]");
    QTest::newRow("AL444") << "AL444"
                           << "AL 444  [Stainless Steel]";
}

void ReferenceTexts::alloyShowsItsHeading() {
    QFETCH(QString, key);
    QFETCH(QString, heading);
    Fixture f;
    f.start();
    turn(f, true);
    QVERIFY(openEntry(f, 8));
    auto* area = f.find<QTextBrowser>("ta1");
    QCOMPARE(plainText(area), QStringLiteral("Select an alloy to the left to see information."));
    QCOMPARE(formatAt(area, QStringLiteral("Select")).font().pixelSize(), 24);
    const QList<Record> rows = f.find<ItemList>("AlloyList")->rows();
    QCOMPARE(rows.size(), 6);
    int row = -1;
    for (int i = 0; i < rows.size(); ++i)
        if (rows[i].value("sDesc").toString() == key)
            row = i;
    QVERIFY(row >= 0);
    QVERIFY(f.tapRow("AlloyList", row));
    const QString text = plainText(area);
    QVERIFY2(text.startsWith(heading + QStringLiteral("\n\n")), qPrintable(text));
    QVERIFY(text.size() > heading.size() + 100);
    const QTextCharFormat headingFormat = formatAt(area, heading);
    QVERIFY(headingFormat.fontUnderline());
    QCOMPARE(headingFormat.font().pixelSize(), 24);
    const QTextCharFormat body = formatAt(area, text.mid(heading.size() + 2, 10));
    QVERIFY(!body.fontUnderline());
    QCOMPARE(body.font().pixelSize(), 18);
}

void ReferenceTexts::alloyKeysMatchExactly() {
    Fixture f;
    for (const char* key : {"321", "316ti", "316L", "304L", "AL", "AL444"})
        QVERIFY(!alloys::alloyText(QLatin1String(key)).isEmpty());
    for (const char* key : {"316Ti", "316TI", "al", "AL 444", " 321", "304", ""})
        QVERIFY2(alloys::alloyText(QLatin1String(key)).isEmpty(), key);
}

void ReferenceTexts::levelTextHasItsForm_data() {
    QTest::addColumn<QString>("key");
    // Per section (Scope, Access, When, Why): whether it opens with a lead line, and its bullets.
    QTest::addColumn<QList<int>>("leadLines");
    QTest::addColumn<QList<int>>("bullets");
    QTest::newRow("1") << "1" << QList<int>{1, 1, 0, 1} << QList<int>{3, 3, 2, 0};
    QTest::newRow("2") << "2" << QList<int>{0, 1, 0, 0} << QList<int>{6, 2, 5, 2};
    QTest::newRow("3") << "3" << QList<int>{0, 0, 0, 1} << QList<int>{3, 2, 2, 0};
}

void ReferenceTexts::levelTextHasItsForm() {
    QFETCH(QString, key);
    QFETCH(QList<int>, leadLines);
    QFETCH(QList<int>, bullets);
    Fixture f;
    f.start();
    QVERIFY(openEntry(f, 5));
    QVERIFY(f.tapRow("level", key.toInt() - 1));
    QTextDocument* document = f.find<QTextBrowser>("txtInfo")->document();
    const QStringList headings{"Scope:", "Access:", "When:", "Why:"};
    QList<int> leads{0, 0, 0, 0};
    QList<int> items{0, 0, 0, 0};
    int section = -1;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const QString text = block.text().trimmed();
        if (headings.contains(text)) {
            QCOMPARE(int(headings.indexOf(text)), section + 1);
            ++section;
            continue;
        }
        if (text.isEmpty())
            continue;
        QVERIFY2(section >= 0, qPrintable(text));
        // Bullets are the document's own list items, never a typed bullet character.
        QVERIFY2(!text.startsWith(QStringLiteral("\u2022")), qPrintable(text));
        if (block.textList()) {
            QCOMPARE(block.textList()->format().style(), QTextListFormat::ListDisc);
            ++items[section];
        } else {
            ++leads[section];
        }
    }
    QCOMPARE(section, 3);
    QCOMPARE(leads, leadLines);
    QCOMPARE(items, bullets);
}

void ReferenceTexts::levelsShowOneTextAtATime() {
    Fixture f;
    f.start();
    QVERIFY(openEntry(f, 5));
    auto* area = f.find<QTextBrowser>("txtInfo");
    const QString before = area->toPlainText();
    QVERIFY(!before.startsWith(QStringLiteral("Scope:")));
    const QList<Record> rows = f.find<ItemList>("level")->rows();
    QCOMPARE(rows.size(), 3);
    for (int row : {0, 2, 1, 1}) {
        QVERIFY(f.tapRow("level", row));
        const QString key = rows[row].value("sDesc").toString();
        QVERIFY(area->toPlainText().startsWith(QStringLiteral("Scope:")));
        QCOMPARE(area->toPlainText().count(QStringLiteral("Scope:")), 1);
        // Each level's own subject: level 1 the readily accessible parts, 2 the attics and
        // crawl spaces, 3 the concealed areas.
        const char* subject[] = {"readily accessible", "attics, crawl spaces", "concealed areas"};
        QVERIFY(area->toPlainText().contains(QLatin1String(subject[key.toInt() - 1])));
    }
    QVERIFY(levels::levelText(QStringLiteral("4")).isEmpty());
    QVERIFY(levels::levelText(QStringLiteral("1 ")).isEmpty());
    QVERIFY(levels::levelText(QString()).isEmpty());
}

QTEST_MAIN(ReferenceTexts)
#include "tst_reference_texts.moc"
