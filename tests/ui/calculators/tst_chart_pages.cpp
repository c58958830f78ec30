/*
 * Opens capacity chart pages in a running app fixture and checks what they tell the reader about
 * their tables: how many figures are shown, which are missing and which source to turn to. Data
 * rows carry an Opener, so one test body can push pages of different types. The table is read
 * through its model by heading and key text rather than by fixed column numbers, because a page
 * can leave out columns without figures. Each test starts its own Fixture, pushes the page and
 * lets the app settle before it reads a widget.
 */
#include "platform/view/Navigator.h"
#include "support/Fixture.h"
#include "ui/calculators/madw56Chart.h"
#include "ui/calculators/madw78Chart.h"
#include "ui/calculators/masw78Chart.h"
#include "ui/calculators/sadw34Chart.h"
#include "ui/calculators/sasw78Chart.h"
#include "ui/calculators/swcvChart.h"

#include <QLabel>
#include <QTableView>
#include <QTest>

#include <functional>

using Opener = std::function<void(Navigator&)>;
// Lets QTest::addColumn and QFETCH carry the callable as a column type; it has to stand outside
// any class and before the first use there.
Q_DECLARE_METATYPE(Opener)

// What the capacity chart pages show of their code tables. The figures below are read by hand from
// the data's CSV files and their sources (sources.csv), not from the app.
class ChartPages : public QObject {
    Q_OBJECT
private slots:
    void pagesCountTheirFiguresAndNameWhatIsMissing_data();
    void pagesCountTheirFiguresAndNameWhatIsMissing();
    void singleWallEightInchConnectorFigures_data();
    void singleWallEightInchConnectorFigures();
    void aPageWithoutFiguresSaysSoAtTheTop();

private:
    // A data row can hold a value but not a template argument, so the page type is wrapped in a
    // callable. The page is created only when the test calls it with the navigator of its own
    // fixture.
    template <class P> static Opener opener() {
        return [](Navigator& navigator) { navigator.push<P>(); };
    }
    // A label that is not found reads as an empty string, so a check for expected text fails with
    // a message instead of a crash.
    static QString labelText(Fixture& f, const char* id) {
        auto* label = f.find<QLabel>(QString::fromLatin1(id));
        return label ? label->text() : QString();
    }
    // The cell of the row whose key columns read `keys`, under the heading `heading` ("8 in FAN Min").
    static QString cell(QTableView* table, const QStringList& keys, const QString& heading);
    static QStringList headings(QTableView* table);
};

QStringList ChartPages::headings(QTableView* table) {
    QStringList result;
    // simplified() turns line breaks and runs of blanks into one blank, and the replace then
    // closes the gap after a plus: "FAN+", a line break and "NAT" come out as "FAN+NAT". The list
    // keeps the model's order, so a position in it is a model column.
    for (int c = 0; c < table->model()->columnCount(); ++c)
        result << table->model()->headerData(c, Qt::Horizontal).toString().simplified().replace("+ ", "+");
    return result;
}

QString ChartPages::cell(QTableView* table, const QStringList& keys, const QString& heading) {
    const int column = int(headings(table).indexOf(heading));
    // A failed lookup returns text that equals no figure, so the comparison in the test prints
    // whether the heading or the row was not found.
    if (column < 0)
        return QStringLiteral("no column ") + heading;
    QAbstractItemModel* model = table->model();
    for (int r = 0; r < model->rowCount(); ++r) {
        QStringList rowKeys;
        // The key columns are the first ones of the model, as many as `keys` has entries. {"15",
        // "2"} needs "15" in column 0 and "2" in column 1, compared as displayed text.
        for (int k = 0; k < keys.size(); ++k)
            rowKeys << model->index(r, k).data().toString();
        if (rowKeys == keys)
            return model->index(r, column).data().toString();
    }
    return QStringLiteral("no row");
}

void ChartPages::pagesCountTheirFiguresAndNameWhatIsMissing_data() {
    QTest::addColumn<Opener>("open");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QStringList>("missing");
    QTest::addColumn<int>("columns");
    QTest::newRow("sadw34Chart") << opener<sadw34Chart>()
                                 << "This page shows 205 of the 270 figures of its table for these sizes (NR counted "
                                    "as a figure)."
                                 << QStringList{} << 2 + 6;
    // Two diameters with FAN Min, FAN Max and NAT Max make six figure columns. Both FAN columns of
    // 7 in. and both NAT Max columns are left out, so two remain beside the two keys. The total of
    // 270 still counts the columns left out: 45 rows of six.
    QTest::newRow("sasw78Chart")
        << opener<sasw78Chart>() << "This page shows 83 of the 270"
        << QStringList{"FAN Min and FAN Max for 7 in.: IFGC Table 504.2(2), NFPA 54 Table 13.1(b)",
                       "NAT Max for this vent: IFGC Table 504.2(2), NFPA 54 Table 13.1(b)"}
        << 2 + 2;
    QTest::newRow("masw78Chart") << opener<masw78Chart>() << "This page shows 66 of the 144"
                                 << QStringList{"NAT Max for this vent: IFGC Table 504.3(2), NFPA 54 Table 13.2(b), "
                                                "vent connector capacity"}
                                 << 2 + 4;
    QTest::newRow("madw78Chart")
        << opener<madw78Chart>() << "This page shows 47 of the 144"
        << QStringList{"FAN Min and FAN Max for 7 in.: IFGC Table 504.3(1), NFPA 54 Table 13.2(a), "
                       "vent connector capacity",
                       "NAT Max for this vent: IFGC Table 504.3(1), NFPA 54 Table 13.2(a), "
                       "vent connector capacity"}
        << 2 + 2;
    // Five diameters with three figures each make 15 columns, and 8 rows of them the 120 figures.
    // Two columns go for 8 in. and four for NAT+NAT, which leaves nine beside the one key column.
    QTest::newRow("swcvChart") << opener<swcvChart>() << "This page shows 49 of the 120"
                               << QStringList{"FAN+FAN and FAN+NAT for 8 in.: IFGC Table 504.3(2), NFPA 54 Table "
                                              "13.2(b), common vent capacity",
                                              "NAT+NAT for 4, 5, 7 and 8 in.: IFGC Table 504.3(2), NFPA 54 Table "
                                              "13.2(b), common vent capacity"}
                               << 1 + 9;
}

void ChartPages::pagesCountTheirFiguresAndNameWhatIsMissing() {
    QFETCH(Opener, open);
    QFETCH(QString, count);
    QFETCH(QStringList, missing);
    QFETCH(int, columns);
    Fixture f;
    f.start();
    open(f.navigator());
    Fixture::settle();
    QVERIFY2(labelText(f, "lblCoverage").startsWith(count), qPrintable(labelText(f, "lblCoverage")));
    const QString missingText = labelText(f, "lblMissing");
    for (const QString& line : missing)
        QVERIFY2(missingText.contains(line), qPrintable(missingText));
    // The label must be empty exactly when the row expects nothing missing, so a page cannot
    // report a gap that its row does not list.
    QCOMPARE(missingText.isEmpty(), missing.isEmpty());
    auto* table = f.find<QTableView>("chart");
    QVERIFY(table && table->isVisible());
    QCOMPARE(table->model()->columnCount(), columns);
    // No column left that is nothing but dashes.
    for (int c = 0; c < columns; ++c) {
        // One cell other than the dash is enough, and NR counts as such. A table without rows
        // fails here too, since the flag then stays false.
        bool anyFigure = false;
        for (int r = 0; r < table->model()->rowCount(); ++r)
            anyFigure |= table->model()->index(r, c).data().toString() != QStringLiteral("\u2013");
        QVERIFY2(anyFigure, qPrintable(headings(table).at(c)));
    }
    QVERIFY(labelText(f, "lblSources").startsWith("Sources: IFGC Table 504."));
}

void ChartPages::singleWallEightInchConnectorFigures_data() {
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("figure");
    // Table 510.2(2) [NFPA 54 Table 13.2(b)], 8-inch group, as sources.csv names it (CPC-OCR).
    QTest::newRow("H 6 R 1 min") << QStringList{"6", "1"} << "8 in FAN Min"
                                 << "262";
    QTest::newRow("H 6 R 1 max") << QStringList{"6", "1"} << "8 in FAN Max"
                                 << "293";
    QTest::newRow("H 6 R 3 max") << QStringList{"6", "3"} << "8 in FAN Max"
                                 << "361";
    QTest::newRow("H 15 R 2 min") << QStringList{"15", "2"} << "8 in FAN Min"
                                  << "321";
    QTest::newRow("H 50 R 3 max") << QStringList{"50", "3"} << "8 in FAN Max"
                                  << "640";
}

void ChartPages::singleWallEightInchConnectorFigures() {
    QFETCH(QStringList, keys);
    QFETCH(QString, heading);
    QFETCH(QString, figure);
    Fixture f;
    f.start();
    f.navigator().push<masw78Chart>();
    Fixture::settle();
    QCOMPARE(cell(f.find<QTableView>("chart"), keys, heading), figure);
}

void ChartPages::aPageWithoutFiguresSaysSoAtTheTop() {
    Fixture f;
    f.start();
    f.navigator().push<madw56Chart>();
    Fixture::settle();
    QCOMPARE(f.title(), QString("Double Wall 5\"- 6\""));
    QCOMPARE(labelText(f, "lblCoverage"),
             QString("This page has no figures: none of its table's figures are in the app's data. Read them from "
                     "IFGC Table 504.3(1), NFPA 54 Table 13.2(a), vent connector capacity."));
    auto* table = f.find<QTableView>("chart");
    // Either no table at all or a hidden one will do; the sources line below must be there even
    // so.
    QVERIFY(!table || !table->isVisible());
    QVERIFY(labelText(f, "lblSources").startsWith("Sources: IFGC Table 504.3(1)"));
}

// Supplies main(), so the file builds as a test program of its own. The moc output is included
// after it because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(ChartPages)
#include "tst_chart_pages.moc"
