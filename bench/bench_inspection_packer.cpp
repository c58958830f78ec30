// Packing an inspection for upload: <size> findings, one in three with a photo, against the
// floor of the same bytes written the bare way in the same run: a copy of every photo file and
// one write of a file as large as the upload database.
//
//     bench_inspection_packer [size...]     sizes: findings (default 100)
#include "BenchSupport.h"
#include "core/account/InspectionPacker.h"
#include "platform/Storage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

namespace {
const int runs = 5;
const qint64 inspectionId = 7;

QString photoName(int finding) {
    return QStringLiteral("417photo%1.jpg").arg(finding);
}

// Rows 0, 3, 6 and so on get a photo, so 100 findings have 34. The others hold an invalid
// QVariant, whose isNull() is what measure() and bareCopy() test. IDs start at 1, and the part
// names repeat after 16 rows.
QList<Record> findings(int count) {
    QList<Record> rows;
    for (int i = 0; i < count; ++i)
        rows << Record{{"ID", i + 1},
                       {"InspectionID", inspectionId},
                       {"PartDetail", QStringLiteral("Checklist item %1").arg(i)},
                       {"Result", "Problem Apparent / Not Satisfactory"},
                       {"UserNote", QStringLiteral("Mortar joints open on the north side, about %1 inches.").arg(i)},
                       {"image", i % 3 == 0 ? QVariant(photoName(i)) : QVariant()},
                       {"PartName", QStringLiteral("Component %1").arg(i % 16)},
                       {"PartType", "Masonry Chimney"}};
    return rows;
}

// The same bytes, copied and written plainly: each photo copied, then the database's bytes
// written as one file.
void bareCopy(const QString& from, const QString& to, const QList<Record>& rows, const QByteArray& database) {
    // QFile::copy() neither creates folders nor overwrites a file, so the target folder is made
    // here and the caller clears it before each round.
    QDir().mkpath(to);
    for (const Record& row : rows)
        if (!row.value("image").isNull())
            QFile::copy(from + QLatin1Char('/') + row.value("image").toString(),
                        to + QLatin1Char('/') + QStringLiteral("5") + row.value("image").toString());
    QFile file(to + QStringLiteral("/bare.db"));
    file.open(QIODevice::WriteOnly);
    file.write(database);
}

// Everything lives in one temporary folder that goes away with `dir`, including the output of the
// last round. The install root is a path inside it too, so main() does not ask for the real
// install folder.
void measure(int size) {
    QTemporaryDir dir;
    const Storage storage(dir.filePath("install"), dir.filePath("private"), dir.filePath("shared"));
    const QList<Record> rows = findings(size);
    // Photos are stored before any timing. The row's ID serves as the shade, which repeats after
    // 64 values, so among the rows with photos ID 1 first matches ID 193.
    for (const Record& row : rows)
        if (!row.value("image").isNull() &&
            !storage.write(Storage::Root::Shared,
                           QStringLiteral("Inspections/%1/%2").arg(inspectionId).arg(row.value("image").toString()),
                           Bench::storedPhoto(row.value("ID").toInt())))
            qFatal("a photo could not be stored");
    const Record inspection{{"ID", inspectionId},
                            {"Name", "Mary Ann Smith"},
                            {"Address", "1 Elm"},
                            {"City", "Salem"},
                            {"State", "OR"},
                            {"Zip", "97301"},
                            {"Telephone", "555"},
                            {"Email", "a@b.c"},
                            {"LevelOfInspection", "Level 2"},
                            {"Montha", "1"},
                            {"Daya", "15"},
                            {"Yeara", "2027"}};
    InspectionPacker::Packed packed;
    // Removing the previous round's files is part of the timed work, just as `copy` clears its
    // folder, so both sides pay for a cleanup. `packed` carries the file list from one round to
    // the next.
    auto pack = [&] {
        InspectionPacker::removePacked(storage, packed.fileArray);
        packed = InspectionPacker::pack(storage, inspection, rows, 5);
    };
    // This untimed round must come first: it produces the database whose bytes the floor then
    // writes.
    pack();
    bool read = false;
    // The file name is the inspection's Name without its spaces, so a change to the Name above has
    // to be made here as well.
    const QByteArray database =
        storage.read(Storage::Root::Private, QStringLiteral("fileToSend/MaryAnnSmith.db"), &read);
    const QString photos = dir.filePath(QStringLiteral("shared/Inspections/%1").arg(inspectionId));
    const QString bare = dir.filePath(QStringLiteral("bare"));
    // `database` was read once beforehand, so the floor is charged for writing those bytes and not
    // for reading them.
    auto copy = [&] {
        QDir(bare).removeRecursively();
        bareCopy(photos, bare, rows, database);
    };
    // An untimed round, so that the floor is as warmed up as the packer when its timing begins.
    copy();
    const double floorMs = Bench::medianMs(runs, copy);
    const double appMs = Bench::medianMs(runs, pack);
    Bench::result("inspection_packing", size, appMs, floorMs, 1.5);
}
} // namespace

int main(int argc, char** argv) {
    // Set before the application object exists, since Qt chooses its platform plugin during
    // construction.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    for (const int size : Bench::sizes(argc, argv))
        measure(size);
    return 0;
}
