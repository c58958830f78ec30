// Opening the largest gas vent chart page against the floor of a bare screen that shows the same
// cells in a plain Qt table view, measured in one run so that the ratio does not depend on how busy
// the machine is.
//
//     bench_chart_page [size...]     sizes: openings (default 100)
#include "BenchSupport.h"
#include "support/Fixture.h"
#include "ui/calculators/sadw34Chart.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>
#include <cstdio>

namespace {
QList<QStringList> cells;

// A bare screen holding a table view over a copy of the chart's cells.
class BareTable : public View {
public:
    BareTable() {
        auto* model = new QStandardItemModel(int(cells.size()), int(cells.first().size()), this);
        for (int r = 0; r < cells.size(); ++r)
            for (int c = 0; c < cells[r].size(); ++c)
                model->setItem(r, c, new QStandardItem(cells[r][c]));
        auto* table = new QTableView;
        table->setModel(model);
        addElement(table);
    }
};

template <class V> double openings(Fixture& f, int rounds) {
    return Bench::milliseconds([&] {
        for (int i = 0; i < rounds; ++i) {
            f.navigator().push<V>();
            Fixture::settle();
            f.navigator().pop();
            Fixture::settle();
        }
    });
}
} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Bench::requireInstallFolder(argv[0]);
    Fixture f(Fixture::Options{false, {}});
    f.start();
    f.navigator().push<sadw34Chart>();
    Fixture::settle();
    const auto* table = f.current()->findChild<QTableView*>("chart");
    if (!table || !table->model() || table->model()->rowCount() == 0) {
        std::fprintf(stderr,
                     "bench_chart_page: the chart page shows no chart (is gasVent.db in the install folder?)\n");
        return 1;
    }
    const QAbstractItemModel* chart = table->model();
    for (int r = 0; r < chart->rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < chart->columnCount(); ++c)
            row << chart->index(r, c).data().toString();
        cells << row;
    }
    f.navigator().pop();
    Fixture::settle();

    openings<BareTable>(f, 20);
    openings<sadw34Chart>(f, 20);
    for (const int rounds : Bench::sizes(argc, argv)) {
        const double floor = openings<BareTable>(f, rounds);
        const double page = openings<sadw34Chart>(f, rounds);
        Bench::result("chart_page_open_close", rounds, page, floor, 1.5);
    }
    return 0;
}
