// Re-creating the job sheet list with 1,000 sheets, against its floor measured in the same run:
// the list's SQL read alone plus filling a bare list widget with the same labels.
#include "core/jobsheets/JobSheetStore.h"
#include "platform/Database.h"
#include "support/Fixture.h"
#include "ui/jobsheets/JobSheetMain.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <cstdio>

namespace {
constexpr int sheets = 1000;

void storeSheets(Fixture& f) {
    Database db(f.storage().copyTemplate(QString::fromLatin1(JobSheetStore::fileName)));
    db.exec(QStringLiteral("BEGIN"));
    for (int i = 0; i < sheets; ++i)
        db.exec(QStringLiteral(
                    "INSERT INTO main (cName, Address, phone, f1s, cplacement) VALUES (@n, @a, @p, 3, 'Inside')"),
                {{"n", QStringLiteral("Customer %1").arg(i)},
                 {"a", QStringLiteral("%1 Elm St").arg(i)},
                 {"p", QStringLiteral("555-%1").arg(i, 4, 10, QLatin1Char('0'))}});
    db.exec(QStringLiteral("COMMIT"));
}

double floorMicroseconds(Fixture& f, int rounds) {
    QListWidget bare;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < rounds; ++i) {
        JobSheetStore store = JobSheetStore::openPrivate(f.storage());
        const QList<Record> rows = store.list();
        bare.clear();
        for (const Record& row : rows)
            bare.addItem(row.value(QStringLiteral("cName")).toString() + QStringLiteral("  \u2014  ") +
                         row.value(QStringLiteral("phone")).toString());
        QCoreApplication::processEvents();
    }
    return double(timer.nsecsElapsed()) / 1000.0 / rounds;
}

// Popping a screen above the list re-creates the list, which reloads every sheet.
double listMicroseconds(Fixture& f, int rounds) {
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < rounds; ++i) {
        f.navigator().push<View>();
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
    storeSheets(f);
    f.navigator().push<JobSheetMain>();
    Fixture::settle();
    const int rounds = 20;
    floorMicroseconds(f, 2);
    listMicroseconds(f, 2);
    const double floor = floorMicroseconds(f, rounds);
    const double list = listMicroseconds(f, rounds);
    std::printf("read %d sheets and fill a bare list: %.0f us (floor)\n", sheets, floor);
    std::printf("re-create JobSheetMain with %d sheets: %.0f us, ratio %.2f (aim: at most 2)\n", sheets, list,
                list / floor);
    return 0;
}
