#include "support/Fixture.h"
#include "ui/calculators/dwcvChart.h"
#include "ui/calculators/sasw34Chart.h"

#include <QHeaderView>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>

// A capacity chart on a phone: the key columns and the headings stay in view while the chart
// scrolls, and the chart shows enough rows to read, upright and turned.
class tst_chart_layout : public QObject {
    Q_OBJECT
private slots:
    void keysStayWhileTheChartScrolls_data();
    void keysStayWhileTheChartScrolls();
};

void tst_chart_layout::keysStayWhileTheChartScrolls_data() {
    QTest::addColumn<bool>("common");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<int>("rows");
    for (const bool common : {false, true}) {
        const char* name = common ? "dwcvChart" : "sasw34Chart";
        QTest::addRow("%s, 360 x 640", name) << common << QSize(360, 640) << 10;
        QTest::addRow("%s, 640 x 360", name) << common << QSize(640, 360) << 5;
        QTest::addRow("%s, 480 x 800", name) << common << QSize(480, 800) << 14;
        QTest::addRow("%s, 800 x 480", name) << common << QSize(800, 480) << 8;
    }
}

void tst_chart_layout::keysStayWhileTheChartScrolls() {
    QFETCH(bool, common);
    QFETCH(QSize, window);
    QFETCH(int, rows);
    Fixture f;
    f.start();
    f.app().window().resize(window);
    Fixture::settle();
    if (common)
        f.navigator().push<dwcvChart>();
    else
        f.navigator().push<sasw34Chart>();
    Fixture::settle();
    auto* chart = f.find<QTableView>(QStringLiteral("chart"));
    auto* keys = f.find<QTableView>(QStringLiteral("chartKeys"));
    QVERIFY(chart && keys);
    QWidget* top = &f.app().window();

    // Brought fully into view, the chart fits the window's width and shows its rows.
    auto* page = qobject_cast<QScrollArea*>(f.current()->findChild<QScrollArea*>(QStringLiteral("page")));
    QVERIFY(page);
    page->ensureWidgetVisible(chart, 0, 0);
    Fixture::settle();
    QCOMPARE(page->horizontalScrollBar()->maximum(), 0);
    const QRect box(chart->mapTo(top, QPoint(0, 0)), chart->size());
    QVERIFY(box.left() >= 0 && box.right() < window.width());
    QVERIFY(box.top() >= 0 && box.bottom() < window.height());
    const int shown = chart->viewport()->height() / chart->rowHeight(0);
    QVERIFY2(shown >= rows, qPrintable(QString::number(shown)));

    const int keyColumns = common ? 1 : 2;
    QCOMPARE(keys->model(), chart->model());
    for (int column = 0; column < chart->model()->columnCount(); ++column)
        QCOMPARE(keys->isColumnHidden(column), column >= keyColumns);

    // Scrolled to the far right and the bottom, the keys still stand at the left edge beside the
    // same rows, under their own headings.
    chart->horizontalScrollBar()->setValue(chart->horizontalScrollBar()->maximum());
    chart->verticalScrollBar()->setValue(chart->verticalScrollBar()->maximum());
    Fixture::settle();
    QVERIFY(keys->isVisible());
    QCOMPARE(keys->mapTo(top, QPoint(0, 0)).x(), chart->mapTo(top, QPoint(0, 0)).x() + chart->frameWidth());
    QVERIFY(keys->horizontalHeader()->isVisible());
    QCOMPARE(keys->horizontalHeader()->height(), chart->horizontalHeader()->height());
    QCOMPARE(keys->verticalScrollBar()->value(), chart->verticalScrollBar()->value());
    QCOMPARE(keys->rowAt(0), chart->rowAt(0));
    QCOMPARE(keys->viewport()->height(), chart->viewport()->height());
    QCOMPARE(keys->rowAt(keys->viewport()->height() - 1), chart->rowAt(chart->viewport()->height() - 1));
    int keysWidth = 0;
    for (int column = 0; column < keyColumns; ++column)
        keysWidth += chart->columnWidth(column);
    QVERIFY(keys->width() >= keysWidth);
    // The last capacity column is in view to the right of the keys.
    const int last = chart->model()->columnCount() - 1;
    QVERIFY(chart->columnViewportPosition(last) >= keysWidth);
    QVERIFY(chart->columnViewportPosition(last) + chart->columnWidth(last) <= chart->viewport()->width());

    // A drag on the keys scrolls the rows of both.
    keys->verticalScrollBar()->setValue(0);
    QCOMPARE(chart->verticalScrollBar()->value(), 0);
}

QTEST_MAIN(tst_chart_layout)
#include "tst_chart_layout.moc"
