// Opening the largest gas vent chart page against the floor of a bare screen that shows the same
// cells in a plain Qt table view, measured in one run so that the ratio does not depend on how busy
// the machine is.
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

template <class V> double microsecondsPerOpening(Fixture& f, int rounds) {
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < rounds; ++i) {
        f.navigator().push<V>();
        Fixture::settle();
        f.navigator().pop();
        Fixture::settle();
    }
    return double(timer.nsecsElapsed()) / 1000.0 / rounds;
}
} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Fixture f(Fixture::Options{false, {}});
    f.start();
    f.navigator().push<sadw34Chart>();
    Fixture::settle();
    const QAbstractItemModel* chart = f.current()->findChild<QTableView*>("chart")->model();
    for (int r = 0; r < chart->rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < chart->columnCount(); ++c)
            row << chart->index(r, c).data().toString();
        cells << row;
    }
    f.navigator().pop();
    Fixture::settle();

    const int rounds = 200;
    microsecondsPerOpening<BareTable>(f, 20);
    microsecondsPerOpening<sadw34Chart>(f, 20);
    const double floor = microsecondsPerOpening<BareTable>(f, rounds);
    const double page = microsecondsPerOpening<sadw34Chart>(f, rounds);
    std::printf("open+close bare table view, %d x %d cells: %.1f us (floor)\n", int(cells.size()),
                int(cells.first().size()), floor);
    std::printf("open+close sadw34Chart: %.1f us, ratio %.2f (aim: at most 1.50)\n", page, page / floor);
    return 0;
}
