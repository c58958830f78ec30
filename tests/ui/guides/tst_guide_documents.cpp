/*
 * Checks the installed HTML of three guide documents as plain strings, without rendering it. Tests
 * load a page afresh through document(), find a heading or table by its exact markup, and may pass
 * that offset to listAfter() or tableAt(), which turn the markup that follows into item counts or
 * rows of cells. Expected values stand in the test or in its paired _data function. Tests pass
 * nothing to one another, so their order does not matter. Because tags and attributes are matched
 * literally, a change that looks the same on screen, such as attributes in another order, can
 * still fail a test.
 */
#include "core/shell/ContentFiles.h"
#include "platform/Storage.h"

#include <QRegularExpression>
#include <QTest>

// The structure of the three guide documents: headings, list counts, tables and anchors.
class GuideDocuments : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs a slot once per row supplied by the slot of the same name plus _data, so the
    // two names must change together.
    void chimneysListsHaveTheirCounts_data();
    void chimneysListsHaveTheirCounts();
    void chimneysLayout();
    void oilListsHaveTheirCounts_data();
    void oilListsHaveTheirCounts();
    void oilGaugeTable();
    void oilFittingsTable();
    void fixContentsMatchTheAnchors();
    void fixSectionsHaveTheirAdvice_data();
    void fixSectionsHaveTheirAdvice();
    void documentsUseTheirEntities();
    void noWordingThatCouldMislead_data();
    void noWordingThatCouldMislead();
    void oilFittingsCarryNoUnsourcedFigures();

private:
    // The guide's page text as the app installs it.
    static QString document(const char* page) {
        // The install root is read from the environment, so the variable has to point at a tree
        // that holds the pages before the test starts.
        const Storage storage(qEnvironmentVariable("FLUMORA_TEST_INSTALL_ROOT"), {}, {});
        const ContentText text = ContentFiles::page(storage, QString::fromLatin1(page));
        // A failed read is logged and the text still returned: QVERIFY cannot be used here, as it
        // leaves the function with a plain return and this one yields a string.
        if (!text.ok())
            qWarning("%s", qPrintable(text.error));
        return text.text;
    }
    // The items of the first list that starts after `from`, counting nested lists' items apart.
    static QList<int> listAfter(const QString& doc, int from);
    // Still returns -1 for absent text, so callers check the result before using it as an offset.
    // The warning tells which text was absent, which a failed check on the number would not.
    static int indexOf(const QString& doc, const QString& text) {
        const int at = doc.indexOf(text);
        if (at < 0)
            qWarning("missing: %s", qPrintable(text));
        return at;
    }
    // The rows of the table that starts at `at`, each as the list of its cells' inner HTML.
    static QList<QStringList> tableAt(const QString& doc, int at);
    static QString plain(const QString& html) {
        QString text = html;
        // Tags go but entities stay undecoded, so callers that expect bare text must remove or
        // compare the entities themselves.
        return text.remove(QRegularExpression(QStringLiteral("<[^>]*>"))).trimmed();
    }
};

QList<int> GuideDocuments::listAfter(const QString& doc, int from) {
    // The word boundary keeps longer tag names that begin with the same letters, such as link,
    // from counting as list items.
    static const QRegularExpression tag(QStringLiteral("<(/?)(ul|li)\\b[^>]*>"));
    QList<int> counts; // [top-level items, nested items]
    counts << 0 << 0;
    int depth = 0;
    // Scanning starts at the opening tag of the list itself, so the first match raises the depth
    // to 1 before an item is met.
    auto it = tag.globalMatch(doc, doc.indexOf(QStringLiteral("<ul"), from));
    while (it.hasNext()) {
        const auto m = it.next();
        const bool closing = !m.captured(1).isEmpty();
        if (m.captured(2) == QLatin1String("ul")) {
            depth += closing ? -1 : 1;
            // Depth returns to 0 when the outermost list closes; without this stop, the items of
            // later lists would be added too.
            if (depth == 0)
                break;
        } else if (!closing) {
            // Depth 1 is the list itself, anything deeper counts as nested. A list of two items
            // whose second holds a list of three gives 2 and 3, however many levels those three
            // are spread over.
            ++counts[depth == 1 ? 0 : 1];
        }
    }
    return counts;
}

QList<QStringList> GuideDocuments::tableAt(const QString& doc, int at) {
    // The slice ends at the first closing table tag, so the table asked for must not contain
    // another one. An outer table that encloses it does no harm, as its opening tag lies before
    // the offset.
    const int end = doc.indexOf(QStringLiteral("</table>"), at);
    const QString table = doc.mid(at, end - at);
    QList<QStringList> rows;
    // The lazy group stops at the nearest closing tag, so neighbouring rows are not merged, and
    // the dot must match newlines because a row may span several lines. Row tags carrying
    // attributes are not matched.
    static const QRegularExpression row(QStringLiteral("<tr>(.*?)</tr>"),
                                        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression cell(QStringLiteral("<td([^>]*)>(.*?)</td>"),
                                         QRegularExpression::DotMatchesEverythingOption);
    for (auto r = row.globalMatch(table); r.hasNext();) {
        QStringList cells;
        for (auto c = cell.globalMatch(r.next().captured(1)); c.hasNext();) {
            const auto m = c.next();
            // A cell is stored as its attributes, a bar, then its inner HTML. Callers test
            // attributes on the whole string and take the content with section('|', 1), which
            // returns everything after the first bar.
            cells << m.captured(1) + QLatin1Char('|') + m.captured(2);
        }
        rows << cells;
    }
    return rows;
}

void GuideDocuments::chimneysListsHaveTheirCounts_data() {
    QTest::addColumn<QString>("heading");
    // Tells whether a line of introduction is expected between the heading and its list.
    QTest::addColumn<bool>("leadLine");
    QTest::addColumn<int>("items");
    QTest::newRow("chimneys") << "<b><u>CHIMNEYS</u></b>" << false << 5;
    QTest::newRow("vents") << "<b><u>VENTS</u></b>" << false << 5;
    QTest::newRow("connectors") << "<b><u>CONNECTORS</u></b>" << false << 4;
    QTest::newRow("masonry") << "<h2><u>Masonry Chimneys:</u></h2>" << false << 3;
    QTest::newRow("class a") << "<h2><u>Class A Chimneys:</u></h2>" << true << 8;
    QTest::newRow("b vent") << "<h2><u>B Vent:</u></h2>" << true << 7;
    QTest::newRow("c vent") << "<h2><u>C Vent:</u></h2>" << true << 9;
    QTest::newRow("black pipe") << "<h2><u>Black Single Walled Pipe:</u></h2>" << true << 9;
    QTest::newRow("l vent") << "<h2><u>L-Vent:</u></h2>" << true << 8;
    QTest::newRow("double wall") << "<h2><u>Double Walled Stovepipe:</u></h2>" << true << 4;
    QTest::newRow("pellet") << "<h2><u>Pellet Vent:</u></h2>" << true << 5;
}

void GuideDocuments::chimneysListsHaveTheirCounts() {
    QFETCH(QString, heading);
    QFETCH(bool, leadLine);
    QFETCH(int, items);
    const QString doc = document("DUGChimneys");
    const int at = indexOf(doc, heading);
    QVERIFY(at >= 0);
    // The zero is part of the check: these lists must have no nested items.
    QCOMPARE(listAfter(doc, at), QList<int>({items, 0}));
    // Cuts out what lies between the end of the heading and the list. With the heading at 100, 24
    // characters long, and the list at 200, this takes 76 characters from 124.
    const QString between = doc.mid(at + heading.size(), doc.indexOf(QStringLiteral("<ul"), at) - at - heading.size());
    // The first character may be neither an ampersand nor a tag, so a level-3 line that merely
    // holds a non-breaking space as a spacer does not pass for a lead line.
    QCOMPARE(between.contains(QRegularExpression(QStringLiteral("<h3>[^&<][^<]+</h3>"))), leadLine);
}

void GuideDocuments::chimneysLayout() {
    const QString doc = document("DUGChimneys");
    QVERIFY(doc.startsWith(QStringLiteral("<html>")));
    QVERIFY(doc.contains(QStringLiteral("<head></head>")));
    QVERIFY(doc.contains(
        QStringLiteral("<table width=\"100%\" border=\"0\" align=\"center\" cellpadding=\"10\" cellspacing=\"0\">")));
    // A single table means the whole guide sits in one layout table, with its four rows counted
    // next.
    QCOMPARE(doc.count(QStringLiteral("<table")), 1);
    QCOMPARE(doc.count(QStringLiteral("<tr>")), 4);
    QVERIFY(doc.contains(QStringLiteral("<h1>THE UNOFFICIAL, DOWN AND DIRTY GUIDE TO:<br>Chimney, Vents and Connector "
                                        "Differences<br><br>AN OVERVIEW</h1>")));
    QVERIFY(doc.contains(QStringLiteral("<h1>TYPES of CHIMNEYS, VENTS AND CONNECTORS</h1>")));
    QVERIFY(doc.contains(QStringLiteral("NFPA 211")));
    // The definitions of a chimney are level-2 headings, those of vents and connectors level 3.
    const int vents = doc.indexOf(QStringLiteral("<b><u>VENTS</u></b>"));
    QCOMPARE(doc.left(vents).count(QStringLiteral("<li><h2>")), 5);
}

void GuideDocuments::oilListsHaveTheirCounts_data() {
    QTest::addColumn<QString>("heading");
    QTest::addColumn<int>("items");
    // Items found below the top level, compared with the second number from listAfter().
    QTest::addColumn<int>("nested");
    QTest::newRow("lining") << "<h2><u>Keep these things in mind when lining oil flues</u></h2>" << 10 << 0;
    QTest::newRow("btu") << "<h2><u>BTU Input and Output</u></h2>" << 4 << 5;
    QTest::newRow("dampers") << "<h2><u>BAROMETRIC DAMPERS</u></h2>" << 5 << 0;
    QTest::newRow("other") << "<h2><u>OTHER THOUGHTS</u></h2>" << 4 << 0;
}

void GuideDocuments::oilListsHaveTheirCounts() {
    QFETCH(QString, heading);
    QFETCH(int, items);
    QFETCH(int, nested);
    const QString doc = document("DUGOil");
    const int at = indexOf(doc, heading);
    QVERIFY(at >= 0);
    QCOMPARE(listAfter(doc, at), QList<int>({items, nested}));
    // The list must follow its heading directly, with just a newline between. This also ensures
    // that the counts above belong to this heading and not to a list further down.
    QVERIFY(doc.mid(at).startsWith(heading + QStringLiteral("\n<ul type=\"disc\">")));
}

void GuideDocuments::oilGaugeTable() {
    const QString doc = document("DUGOil");
    QVERIFY(doc.startsWith(QStringLiteral("<table width=\"100%\" border=\"0\" align=\"center\" cellpadding=\"0\"")));
    // This guide is a fragment that begins with its layout table, unlike the chimneys guide, which
    // begins with an html tag.
    QVERIFY(!doc.contains(QStringLiteral("<html")) && !doc.contains(QStringLiteral("<body")));
    const int at = indexOf(doc, QStringLiteral("<table width=\"75%\" border=\"0\" align=\"center\" cellpadding=\"5\""));
    // Offset 0 is taken by the outer table, so the gauge table has to start later.
    QVERIFY(at > 0);
    const QList<QStringList> rows = tableAt(doc, at);
    // Six rows: the column headings, one row without text, and four gauges.
    QCOMPARE(rows.size(), 6);
    QVERIFY(rows[0][0].contains(QStringLiteral("width=\"153\"")) &&
            rows[0][1].contains(QStringLiteral("width=\"174\"")));
    QCOMPARE(plain(rows[0][0].section('|', 1)), QStringLiteral("Galvanized Pipe Diameter"));
    QCOMPARE(plain(rows[0][1].section('|', 1)), QStringLiteral("Use this Guage"));
    // Joining the cells leaves their width attributes in the string, so those are removed with
    // their bars before the tags are stripped. What remains must be empty, which makes this row a
    // spacer.
    QCOMPARE(plain(rows[1].join(QString()).remove(QRegularExpression(QStringLiteral("width=\"\\d+\"\\|")))), QString());
    QStringList gauges;
    // Starts at 2 to pass over the headings and the spacer.
    for (int r = 2; r < rows.size(); ++r) {
        QCOMPARE(rows[r].size(), 2);
        gauges << plain(rows[r][1].section('|', 1));
    }
    // Thinner pipe (a higher gauge number) for smaller diameters.
    QCOMPARE(gauges, QStringList({"26", "24", "22", "20"}));
}

void GuideDocuments::oilFittingsTable() {
    const QString doc = document("DUGOil");
    const int heading =
        indexOf(doc, QStringLiteral("<h3 align=\"center\">How Many Feet of Run Do I Add for Fittings?</h3>"));
    QVERIFY(heading > 0);
    // Searching from the heading matters, because the opening markup looked for could also occur
    // earlier in the document.
    const int at = doc.indexOf(QStringLiteral("<table border=\"0\" align=\"center\" cellpadding=\"0\""), heading);
    QVERIFY(at > heading);
    const QList<QStringList> rows = tableAt(doc, at);
    QCOMPARE(rows.size(), 6);
    QStringList diameters;
    // The first cell of the top row is the corner above the fitting names, so diameters start at
    // the second. The inch mark is an entity that plain() leaves in place, hence its removal.
    for (const QString& cell : rows[0].mid(1))
        diameters << plain(cell.section('|', 1)).remove(QStringLiteral("&rdquo;"));
    QCOMPARE(diameters, QStringList({"3", "4", "5", "6", "7", "8", "9"}));
    QStringList fittings;
    for (int r = 0; r < rows.size(); ++r) {
        // One name column and seven diameters; the fixed column indexes below rely on this size.
        QCOMPARE(rows[r].size(), 8);
        QVERIFY(rows[r][0].contains(QStringLiteral("width=\"104\"")));
        QVERIFY(rows[r][0].contains(QStringLiteral("bgcolor=\"#99CCFF\"")));
        if (r > 0)
            fittings << plain(rows[r][0].section('|', 1));
        for (int c = 1; c < 8; ++c) {
            QVERIFY(rows[r][c].contains(QStringLiteral("width=\"74\"")));
            // Compares two booleans, so it checks both ways: the top row must have the colour and
            // the cells under it must not. The name column is coloured in every row and is checked
            // above.
            QCOMPARE(rows[r][c].contains(QStringLiteral("bgcolor=\"#99CCFF\"")), r == 0);
            if (r > 0)
                QVERIFY(rows[r][c].contains(QStringLiteral("<h4 align=\"center\">")));
        }
        // Feet of run never fall from one diameter to the next larger one.
        double last = -1;
        // The row condition leaves out the top row, which holds diameters and not feet.
        for (int c = 1; c < 8 && r > 0; ++c) {
            bool number = false;
            const double feet = plain(rows[r][c].section('|', 1)).toDouble(&number);
            // Wording such as "See charts" does not parse as a number and is passed over, leaving
            // the last figure as it was. Figures of 5, 5, 7 would pass, 5 then 4 would fail, and
            // 5.5 would fail as not whole.
            if (number) {
                QVERIFY(feet >= last);
                QCOMPARE(feet, std::floor(feet));
                last = feet;
            }
        }
    }
    QCOMPARE(fittings, QStringList({"Tee", "Y", "90", "45", "Reducers"}));
    // Row 5 is the last fitting, Reducers, where the wording has to match exactly.
    for (int c = 1; c < 8; ++c)
        QCOMPARE(plain(rows[5][c].section('|', 1)), QStringLiteral("See charts"));
    // The table ends the document.
    QCOMPARE(doc.mid(doc.indexOf(QStringLiteral("</table>"), at)).trimmed(),
             QStringLiteral("</table>\n</td></tr>\n</table>"));
}

void GuideDocuments::fixContentsMatchTheAnchors() {
    const QString doc = document("DUGFix");
    QVERIFY(doc.startsWith(QStringLiteral("<head>\n<meta http-equiv=\"Content-Type\" content=\"text/html; "
                                          "charset=utf-8\">\n<title>Untitled Document</title>\n</head>\n<body>")));
    QVERIFY(doc.contains(QStringLiteral("<h1 align=\"center\">THE UNOFFICIAL DOWN AND DIRTY GUIDE TO<br>Fixing Things "
                                        "After You Screw Up<br>(or Cleaning Up Somebody Else&rsquo;s Mess)</h1>")));
    QStringList links;
    // Captures the target without its # and the link text, to look both up in the body.
    static const QRegularExpression link(QStringLiteral("<li><h3><a href=\"#(\\w+)\">([^<]+)</a></h3></li>"));
    for (auto it = link.globalMatch(doc); it.hasNext();) {
        const auto m = it.next();
        links << m.captured(1);
        // The link text is the problem statement of its section.
        QVERIFY(doc.contains(
            QStringLiteral("<a name=\"%1\" id=\"%1\"></a>PROBLEM: %2<br>").arg(m.captured(1), m.captured(2))));
    }
    QCOMPARE(links.size(), 6);
    // A set drops duplicates, so an equal size proves that no two links share a target.
    QCOMPARE(QSet<QString>(links.begin(), links.end()).size(), 6);
    QStringList anchors;
    static const QRegularExpression anchor(QStringLiteral("<a name=\"(\\w+)\" id=\"(\\w+)\"></a>"));
    for (auto it = anchor.globalMatch(doc); it.hasNext();) {
        const auto m = it.next();
        QCOMPARE(m.captured(1), m.captured(2));
        anchors << m.captured(1);
    }
    // Comparing lists and not sets also fixes the order: sections must follow one another as the
    // contents lists them, with no anchor left over.
    QCOMPARE(anchors, links);
    // Separators stand between sections, so six sections have five.
    QCOMPARE(doc.count(QStringLiteral("<br><center>****///****</center><br><br>")), 5);
    QCOMPARE(doc.count(QStringLiteral("SOLUTION:")), 6);
}

void GuideDocuments::fixSectionsHaveTheirAdvice_data() {
    QTest::addColumn<QString>("anchor");
    QTest::addColumn<int>("items");
    QTest::addColumn<int>("nested");
    // Whether an empty line separates the problem from its solution.
    QTest::addColumn<bool>("emptyLine");
    QTest::newRow("crown") << "crown" << 0 << 0 << false;
    QTest::newRow("repellent") << "repellent" << 3 << 0 << false;
    QTest::newRow("rust") << "rust" << 3 << 0 << true;
    QTest::newRow("oilstain") << "oilstain" << 4 << 0 << true;
    QTest::newRow("thermix") << "thermix" << 5 << 0 << true;
    QTest::newRow("efflo") << "efflo" << 4 << 5 << true;
}

void GuideDocuments::fixSectionsHaveTheirAdvice() {
    QFETCH(QString, anchor);
    QFETCH(int, items);
    QFETCH(int, nested);
    QFETCH(bool, emptyLine);
    const QString doc = document("DUGFix");
    const int at = indexOf(doc, QStringLiteral("<a name=\"%1\"").arg(anchor));
    QVERIFY(at > 0);
    // The last section has no separator after it and runs to the end of the document.
    int end = doc.indexOf(QStringLiteral("****///****"), at);
    if (end < 0)
        end = doc.size();
    const QString section = doc.mid(at, end - at);
    // The four characters just before the anchor must be the opening heading tag, so that a jump
    // lands on the heading.
    QVERIFY(doc.mid(at - 4, 4) == QStringLiteral("<h3>"));
    // A double break also contains the single one, so the next check holds for both kinds of
    // section and this one tells them apart.
    QCOMPARE(section.contains(QStringLiteral("<br><br>SOLUTION:")), emptyLine);
    QVERIFY(section.contains(QStringLiteral("<br>SOLUTION:")));
    // listAfter() would run on into a later section's list here, so a section without items is
    // checked within its own bounds.
    if (items == 0)
        QVERIFY(!section.contains(QStringLiteral("<ul")));
    else
        QCOMPARE(listAfter(doc, at), QList<int>({items, nested}));
}

void GuideDocuments::documentsUseTheirEntities() {
    // Inch marks in the chimneys guide are &quot;; the other two write quotes and apostrophes as
    // entities, so no straight or typographic quote appears in their text.
    const QString chimneys = document("DUGChimneys");
    QVERIFY(chimneys.contains(QStringLiteral("&quot;")));
    QVERIFY(chimneys.contains(QChar(0x2019)) && chimneys.contains(QChar(0x2013)));
    for (const QString& doc : {document("DUGOil"), document("DUGFix")}) {
        // Stripping the tags first matters: the quotes around attribute values would otherwise
        // fail the checks below.
        QString text = plain(doc);
        QVERIFY(!text.contains(QLatin1Char('\'')) && !text.contains(QLatin1Char('"')));
        QVERIFY(!text.contains(QChar(0x2019)) && !text.contains(QChar(0x201C)));
        QVERIFY(doc.contains(QStringLiteral("&rsquo;")) && doc.contains(QStringLiteral("&nbsp;")));
    }
    QVERIFY(document("DUGOil").contains(QStringLiteral("&ldquo;")));
}

void GuideDocuments::noWordingThatCouldMislead_data() {
    QTest::addColumn<QString>("page");
    // Wording that must not be in the page; the next column holds wording that must be there, so
    // deleting the passage altogether does not pass.
    QTest::addColumn<QString>("gone");
    QTest::addColumn<QString>("instead");
    QTest::newRow("chimney as a vent") << "DUGChimneys" << QString::fromUtf8("Any chimney can do a vent’s job")
                                       << "only with a liner of the right kind and size";
    QTest::newRow("galvanized for oil") << "DUGChimneys"
                                        << "galvanized, B or L pipe for gas and oil"
                                        << "L pipe for the oil appliances approved for it";
    QTest::newRow("walls") << "DUGChimneys"
                           << "Never run it through a wall"
                           << "wall pass-through systems";
    QTest::newRow("power venter feet") << "DUGOil"
                                       << "the feet Field Controls adds"
                                       << "no rule for natural-draft oil connectors";
}

void GuideDocuments::noWordingThatCouldMislead() {
    QFETCH(QString, page);
    QFETCH(QString, gone);
    QFETCH(QString, instead);
    // The temporary byte array lives until the call returns, so the pointer stays valid while
    // document() uses it.
    const QString doc = document(page.toLatin1().constData());
    QVERIFY(!doc.contains(gone));
    QVERIFY(doc.contains(instead));
}

void GuideDocuments::oilFittingsCarryNoUnsourcedFigures() {
    const QString doc = document("DUGOil");
    const int at = doc.indexOf(QStringLiteral("<table border=\"0\" align=\"center\" cellpadding=\"0\""),
                               doc.indexOf(QStringLiteral("How Many Feet of Run")));
    const QList<QStringList> rows = tableAt(doc, at);
    QCOMPARE(rows.size(), 6);
    // Both loops start at 1 to leave out the diameters and the fitting names. The prefix lets "See
    // chart" and "See charts" through, while a cell holding a bare figure fails and is printed.
    for (int r = 1; r < rows.size(); ++r)
        for (int c = 1; c < rows[r].size(); ++c)
            QVERIFY2(plain(rows[r][c].section('|', 1)).startsWith(QStringLiteral("See chart")), qPrintable(rows[r][c]));
}

// No application object is created, as the tests work on strings and files and open no window.
QTEST_APPLESS_MAIN(GuideDocuments)
#include "tst_guide_documents.moc"
