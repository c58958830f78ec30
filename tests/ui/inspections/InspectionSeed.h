/*
 * Lets tests fill the inspection store and photo folders directly, without going through the
 * screens. Start with addInspection: the record it returns carries the ID that the finding and
 * photo helpers use as their key. The store is opened anew in each helper from the fixture's
 * storage, so nothing is shared between calls but what has been stored.
 */
#pragma once

#include "core/inspections/InspectionStore.h"
#include "support/Fixture.h"

#include <QDir>
#include <QImage>

// Puts inspection records, findings and photos in place the way the screens store them.
namespace InspectionSeed {
// Holds no ID, because that comes from the insert; only the name differs between records.
inline Record record(const QString& name) {
    return {{"Name", name},     {"Address", "12 Elm St"},
            {"City", "Salem"},  {"State", "MA"},
            {"Zip", "01970"},   {"Telephone", "5551234"},
            {"Email", "a@b.c"}, {"LevelOfInspection", "Level 2"},
            {"Montha", "3"},    {"Daya", "5"},
            {"Yeara", "2027"}};
}

// Adds a customer record; returns it as the list reads it, with its ID.
inline Record addInspection(Fixture& f, const QString& name = QStringLiteral("Ann Lee")) {
    // Not a QVERIFY, whose bare return does not compile in a function that returns a value.
    FLUMORA_CHECK(InspectionStore::ensurePrivateCopy(f.storage()));
    InspectionStore store(f.storage());
    const QVariant id = store.insertInspection(record(name));
    // The row is read back instead of reusing the input, since tests compare it with what the
    // screens pass on. An empty record means the new ID was not found.
    for (const Record& row : store.inspections())
        if (row.value("ID") == id)
            return row;
    return {};
}

// Inspection ID, part name and detail form the key, and finding() needs the same three to read the
// entry back.
inline void addFinding(Fixture& f, const Record& inspection, const QString& partName, const QString& detail,
                       const QString& result = QStringLiteral("N/A"), const QVariant& image = {},
                       const QString& note = {}, const QString& type = QStringLiteral("Masonry Chimney/Flue")) {
    InspectionStore store(f.storage());
    QVERIFY(store.insertFinding({inspection.value("ID").toLongLong(), partName, detail}, note, result, image, type));
}

inline Record finding(Fixture& f, const Record& inspection, const QString& partName, const QString& detail) {
    return InspectionStore(f.storage()).finding({inspection.value("ID").toLongLong(), partName, detail});
}

// An inspection with ID 7 gets the shared folder Inspections/7.
inline QString folder(Fixture& f, const Record& inspection) {
    return f.sharedPath(QStringLiteral("Inspections/%1").arg(inspection.value("ID").toLongLong()));
}

// Writes a JPEG picture of the given size, white with a red top-left quarter.
inline QString writePicture(const QString& path, QSize size) {
    // QImage::save does not create folders, so the path has to exist first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::white);
    // The red block spans a quarter of the width and of the height: in a 400 x 200 picture, x 0 to
    // 99 and y 0 to 49. Being in one corner, it shows whether the picture was turned. JPEG is
    // lossy, so colours read back are close, not exact.
    for (int y = 0; y < size.height() / 4; ++y)
        for (int x = 0; x < size.width() / 4; ++x)
            picture.setPixel(x, y, qRgb(255, 0, 0));
    picture.save(path, "JPEG");
    return path;
}

// Writes the file alone; no finding is stored that refers to it.
inline void addPhoto(Fixture& f, const Record& inspection, const QString& name, QSize size) {
    writePicture(folder(f, inspection) + QLatin1Char('/') + name, size);
}

// Sorted by name, so tests can compare the list directly; a folder that does not exist gives an
// empty list.
inline QStringList photoFiles(Fixture& f, const Record& inspection) {
    return QDir(folder(f, inspection)).entryList(QDir::Files, QDir::Name);
}
} // namespace InspectionSeed
