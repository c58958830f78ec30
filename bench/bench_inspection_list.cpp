// Returning to the inspection list with <size> inspections (ten findings and three photos each),
// against the floor of the same work done the bare way in the same run: the SQL reads of the IDs
// and of the cards the list shows, the decoding of those cards' thumbnails and a plain widget
// column holding the same labels, pictures and buttons. Also prints how much the list's return
// adds to the resident memory, which should not grow with the number of inspections.
//
//     bench_inspection_list [size...]     sizes: inspections (default 100)
#include "ListReturn.h"
#include "core/inspections/PhotoStore.h"
#include "support/Fixture.h"
#include "ui/inspections/InspectionMain.h"
#include "ui/inspections/InspectionPreview.h"

#include <QApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVBoxLayout>
#include <unistd.h>

namespace {
const int findingsPerInspection = 10;
// Kept below the findings count, because the first findings of each inspection carry the photos:
// findings 0, 1 and 2 have one, 3 to 9 have none.
const int photosPerInspection = 3;
const int runs = 5;

// The finding comes first in the name, although it is the second argument: photoName(12, 3) gives
// "3photo12.jpg". The seeded rows and the links on disk both take their names from here, so they
// agree.
QString photoName(int inspection, int finding) {
    return QStringLiteral("%1photo%2.jpg").arg(finding).arg(inspection);
}

// Rows in one transaction; every photo is a hard link to one file, so the store holds real files
// without writing gigabytes.
void seed(Fixture& f, int inspections) {
    // The original lies under the shared root, like the links made to it, because a hard link
    // cannot cross file systems. It is closed before the first link so that its bytes are written
    // out.
    const QString original = f.sharedPath(QStringLiteral("seed.jpg"));
    QFile file(original);
    file.open(QIODevice::WriteOnly);
    file.write(Bench::storedPhoto());
    file.close();
    // A connection name of its own keeps this one apart from Qt's default connection and from
    // "floor" below.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("seed"));
    db.setDatabaseName(f.storage().copyTemplate(QStringLiteral("inspectionsDB.db")));
    db.open();
    // Each inspection takes eleven inserts. Outside a transaction SQLite would commit every one by
    // itself, which is 1,100 commits for 100 inspections.
    db.transaction();
    QSqlQuery person(db);
    person.prepare(QStringLiteral("INSERT INTO people (ID, Name, Address, City, State, Zip, Telephone, Email, "
                                  "LevelOfInspection, Montha, Daya, Yeara) VALUES (?, ?, ?, 'Salem', 'MA', '01970', "
                                  "'555-0100', 'a@b.c', 'Level 2', '3', '5', '2027')"));
    QSqlQuery finding(db);
    finding.prepare(QStringLiteral("INSERT INTO insParts (InspectionID, PartDetail, Result, UserNote, image, PartName, "
                                   "PartType) VALUES (?, ?, 'N/A', '', ?, ?, 'Connectors')"));
    for (int i = 1; i <= inspections; ++i) {
        // Values fill the question marks in the order of these calls, so the order must follow the
        // column list in the statement above.
        person.addBindValue(i);
        person.addBindValue(QStringLiteral("Customer %1").arg(i));
        person.addBindValue(QStringLiteral("%1 Elm St").arg(i));
        person.exec();
        // link() creates no folders, so the inspection's folder has to exist before its first
        // photo.
        QDir().mkpath(f.sharedPath(PhotoStore::folder(i)));
        for (int j = 0; j < findingsPerInspection; ++j) {
            const bool withPhoto = j < photosPerInspection;
            if (withPhoto)
                ::link(qPrintable(original), qPrintable(f.sharedPath(PhotoStore::relativePath(i, photoName(i, j)))));
            finding.addBindValue(i);
            finding.addBindValue(QStringLiteral("Item %1").arg(j));
            // A finding without a photo stores SQL NULL, which BareList::card() tests for to skip
            // the row.
            finding.addBindValue(withPhoto ? QVariant(photoName(i, j)) : QVariant(QMetaType(QMetaType::QString)));
            // Findings 0, 3, 6 and 9 fall under "Flue", 1, 4 and 7 under "Hearth 1", and 2, 5 and
            // 8 under "Hearth 2", so grouping by PartName yields three names per inspection.
            finding.addBindValue(j % 3 == 0 ? QStringLiteral("Flue") : QStringLiteral("Hearth %1").arg(j % 3));
            finding.exec();
        }
    }
    db.commit();
    // Both queries end before the connection closes, and the handle is cleared before the name is
    // removed, since Qt warns about a connection still in use. The name is then free for the next
    // size.
    person.finish();
    finding.finish();
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("seed"));
}

// The second field of statm counts resident pages, which the page size turns into KB: 25,000 pages
// of 4,096 bytes give 100,000. An unreadable file gives 0.
long residentKb() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toLong() * (sysconf(_SC_PAGESIZE) / 1024) : 0;
}

// What the list shows, read and drawn the bare way: plain SQL, plain image reads of the thumbnail
// copies, plain widgets in a plain scroll area.
class BareList {
public:
    // The connection opens once here and stays open across the runs, so the cost of connecting is
    // not part of what show() is timed for. `cards` limits how many inspections are built.
    BareList(Fixture& f, int cards)
        : m_f(f)
        , m_cards(cards) {
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("floor"));
        m_db.setDatabaseName(f.privatePath(QStringLiteral("inspectionsDB.db")));
        m_db.open();
    }
    // The member handle is emptied before removeDatabase(), as in seed(), and the name can be used
    // again when the next size is measured.
    ~BareList() {
        m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("floor"));
    }

    // Builds the whole column anew and destroys it on return, so each timed run pays for queries,
    // decoding, layout, drawing and teardown.
    void show() {
        QScrollArea area;
        area.resize(480, 800);
        auto* column = new QWidget;
        auto* layout = new QVBoxLayout(column);
        QSqlQuery ids(m_db);
        ids.setForwardOnly(true);
        ids.exec(QStringLiteral("SELECT ID FROM people ORDER BY ID"));
        // Every ID is read even though only the first m_cards become cards, so this part of the
        // floor grows with the number of inspections.
        QList<qint64> all;
        while (ids.next())
            all << ids.value(0).toLongLong();
        for (int i = 0; i < m_cards && i < all.size(); ++i)
            layout->addWidget(card(all.at(i)));
        // The area takes ownership of the column. As the area lives on the stack, leaving show()
        // deletes all the cards with it.
        area.setWidget(column);
        area.setWidgetResizable(true);
        // This must follow setWidget(), because the style reaches only the widgets that are
        // already below the area.
        Bench::usePlainStyle(&area);
        area.show();
        // show() by itself leaves layout and painting to the event loop. Handling the events here
        // puts them inside the timed run, while the area still exists.
        QCoreApplication::processEvents();
    }

private:
    // The frame is returned without a parent; adding it to the column's layout gives it one. One
    // query object serves the three reads, each prepare() replacing the statement before it.
    QWidget* card(qint64 id) {
        auto* frame = new QFrame;
        auto* layout = new QVBoxLayout(frame);
        QSqlQuery q(m_db);
        q.setForwardOnly(true);
        q.prepare(QStringLiteral("SELECT * FROM people WHERE ID = ?"));
        q.addBindValue(id);
        q.exec();
        if (q.next())
            for (const char* column : {"Name", "Address", "City", "Montha", "LevelOfInspection"})
                layout->addWidget(new QLabel(q.value(QString::fromLatin1(column)).toString()));
        q.prepare(QStringLiteral("SELECT PartName FROM insParts WHERE InspectionID = ? GROUP BY PartName "
                                 "ORDER BY PartName"));
        q.addBindValue(id);
        q.exec();
        while (q.next())
            layout->addWidget(new QLabel(q.value(0).toString()));
        auto* pics = new QHBoxLayout;
        q.prepare(QStringLiteral("SELECT image FROM insParts WHERE InspectionID = ? ORDER BY ID"));
        q.addBindValue(id);
        q.exec();
        while (q.next()) {
            // With the seeded rows this passes over seven of the ten findings.
            if (q.value(0).isNull())
                continue;
            // The path is built from the inspection's ID and the stored image name. A file that
            // cannot be read gives a null image, so the label stays empty at its fixed size.
            QImageReader reader(m_f.privatePath(QStringLiteral("Thumbnails/%1/%2").arg(id).arg(q.value(0).toString())));
            auto* picture = new QLabel;
            picture->setFixedSize(100, 100);
            picture->setPixmap(QPixmap::fromImage(reader.read()));
            pics->addWidget(picture);
        }
        layout->addLayout(pics);
        auto* buttons = new QHBoxLayout;
        for (const char* caption : {"View", "Email", "Edit", "Upload", "Delete"})
            buttons->addWidget(new QPushButton(QString::fromLatin1(caption)));
        layout->addLayout(buttons);
        return frame;
    }

    Fixture& m_f;
    int m_cards;
    QSqlDatabase m_db;
};

// Seeds before the list is first opened, so that the screen finds its rows, then takes the floor's
// card count from that screen so both sides build equally many.
void measure(const char* program, int inspections) {
    Fixture f(Fixture::Options{false, {}});
    f.start();
    seed(f, inspections);
    f.navigator().push<InspectionMain>();
    Fixture::settle();
    const int cards = int(f.current()->findChildren<InspectionPreview*>().size());
    // Without a card the floor would build an empty column and the ratio would mean nothing, so
    // the program stops.
    if (cards == 0) {
        std::fprintf(stderr, "%s: the inspection list shows no card\n", program);
        std::exit(1);
    }
    // One full leave and return lies between the two readings, so the difference is what remains
    // resident after the screen was destroyed and built again. It also serves as the list's
    // untimed first round.
    const long before = residentKb();
    Bench::leaveList(f);
    Bench::returnToList(f);
    const long after = residentKb();
    BareList bare(f, cards);
    // An untimed first round for the floor, to match the one the list has had.
    bare.show();
    const double floorMs = Bench::medianMs(runs, [&] { bare.show(); });
    const double appMs = Bench::listReturnMs(f, runs);
    Bench::result("inspection_list", inspections, appMs, floorMs, 2.0);
    // The readings are in KB: 120,000 before and 122,048 after print as return_adds_mb=2.0. The
    // figure is negative when memory was given back in between.
    std::printf("MEMORY inspection_list %d cards_built=%d rss_mb=%.1f return_adds_mb=%.1f\n", inspections, cards,
                double(after) / 1024.0, double(after - before) / 1024.0);
}
} // namespace

int main(int argc, char** argv) {
    // Qt picks its platform plugin while the application object is constructed, so the variable
    // has to be set first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Bench::requireInstallFolder(argv[0]);
    for (const int size : Bench::sizes(argc, argv))
        measure(argv[0], size);
    return 0;
}
