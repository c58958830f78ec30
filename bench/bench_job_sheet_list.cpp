// Returning to the job sheet list with <size> sheets, against the floor of the same work done
// the bare way in the same run: a raw query of the columns the list shows and a bare list widget
// filled with the same labels.
//
//     bench_job_sheet_list [size...]     sizes: job sheets (default 100)
#include "ListReturn.h"
#include "support/Fixture.h"
#include "ui/jobsheets/JobSheetMain.h"

#include <QApplication>
#include <QListWidget>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace {
const int runs = 7;

void storeSheets(const QString& file, int sheets) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("seed"));
    db.setDatabaseName(file);
    db.open();
    db.transaction();
    QSqlQuery insert(db);
    insert.prepare(QStringLiteral("INSERT INTO main (cName, Address, phone, f1s, f1h, cplacement, addNotes) "
                                  "VALUES (?, ?, ?, 3, '24', 'Inside', 'Cap rusted through; replace next visit.')"));
    for (int i = 0; i < sheets; ++i) {
        insert.addBindValue(QStringLiteral("Customer %1").arg(i));
        insert.addBindValue(QStringLiteral("%1 Elm St\nSalem, MA 01970").arg(i));
        insert.addBindValue(QStringLiteral("555-%1").arg(i % 10000, 4, 10, QLatin1Char('0')));
        insert.exec();
    }
    db.commit();
    insert.finish();
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("seed"));
}

// The list's read and its rows, the bare way.
class BareList {
public:
    explicit BareList(const QString& file) {
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("floor"));
        m_db.setDatabaseName(file);
        m_db.open();
    }
    ~BareList() {
        m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("floor"));
    }
    void fill() {
        QSqlQuery q(m_db);
        q.setForwardOnly(true);
        q.exec(QStringLiteral("SELECT cName, phone FROM main"));
        QStringList labels;
        while (q.next())
            labels << q.value(0).toString() + QStringLiteral("  \u2014  ") + q.value(1).toString();
        QListWidget list;
        list.setUniformItemSizes(true);
        list.resize(480, 700);
        list.addItems(labels);
        Bench::usePlainStyle(&list);
        list.show();
        QCoreApplication::processEvents();
    }

private:
    QSqlDatabase m_db;
};

void measure(int sheets) {
    Fixture f(Fixture::Options{false, {}});
    f.start();
    const QString file = f.storage().copyTemplate(QStringLiteral("JobSheets.db"));
    storeSheets(file, sheets);
    f.navigator().push<JobSheetMain>();
    Fixture::settle();
    BareList bare(file);
    bare.fill();
    Bench::leaveList(f);
    Bench::returnToList(f);
    const double floorMs = Bench::medianMs(runs, [&] { bare.fill(); });
    const double appMs = Bench::listReturnMs(f, runs);
    Bench::result("job_sheet_list", sheets, appMs, floorMs, 2.0);
}
} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Bench::requireInstallFolder(argv[0]);
    for (const int size : Bench::sizes(argc, argv))
        measure(size);
    return 0;
}
