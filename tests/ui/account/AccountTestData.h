#pragma once

#include "platform/Database.h"
#include "platform/Record.h"
#include "support/Fixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

// Small helpers shared by the account screen tests.
namespace AccountTestData {
inline Record inspection(qint64 id = 7, const QString& name = QStringLiteral("Mary Ann Smith")) {
    return {{"ID", id},
            {"Name", name},
            {"Address", "1 Elm"},
            {"City", "Salem"},
            {"State", "OR"},
            {"Zip", "97301"},
            {"Telephone", "555"},
            {"Email", "mary@example.com"},
            {"LevelOfInspection", "Level 2"},
            {"Montha", "1"},
            {"Daya", "15"},
            {"Yeara", "2027"}};
}

// The login service's answer for an account stored under this e-mail.
inline MakerStandIn::Reply loginRecord(const QString& storedEmail) {
    const QJsonArray array{QJsonObject{{"email", storedEmail}, {"id", 4}}};
    return {200, QJsonDocument(array).toJson(QJsonDocument::Compact), "application/json"};
}

inline MakerStandIn::Reply json(const QByteArray& body) {
    return {200, body, "application/json"};
}

inline QList<Record> userRows(Fixture& f) {
    Database db(f.privatePath("tempUser.db"));
    return db.query("SELECT ID, u, pass FROM user ORDER BY ID");
}

// An inspection of Mary Ann Smith with three findings, two of them with photos.
inline Record storeInspection(Fixture& f, const QString& name = "Mary Ann Smith", bool photos = true) {
    f.storage().copyTemplate("inspectionsDB.db");
    Database db(f.privatePath("inspectionsDB.db"));
    Record record = inspection(1, name);
    record.remove("ID");
    FLUMORA_CHECK(
        db.exec("INSERT INTO people (Name, Address, City, State, Zip, Telephone, Email, LevelOfInspection, Montha, "
                "Daya, Yeara) VALUES (@Name, @Address, @City, @State, @Zip, @Telephone, @Email, "
                "@LevelOfInspection, @Montha, @Daya, @Yeara)",
                record));
    record.insert("ID", db.lastInsertId());
    const qint64 id = record.value("ID").toLongLong();
    const QString insert = "INSERT INTO insParts (InspectionID, PartDetail, Result, UserNote, image, PartName, "
                           "PartType) VALUES (@id, @detail, 'N/A', '', @image, 'Main', 'Masonry Chimney')";
    FLUMORA_CHECK(
        db.exec(insert, {{"id", id}, {"detail", "Crown"}, {"image", photos ? QVariant("12crown.jpg") : QVariant()}}));
    FLUMORA_CHECK(db.exec(insert, {{"id", id}, {"detail", "Flashing"}, {"image", QVariant()}}));
    FLUMORA_CHECK(
        db.exec(insert, {{"id", id}, {"detail", "Cap"}, {"image", photos ? QVariant("7cap.jpg") : QVariant()}}));
    if (photos) {
        FLUMORA_CHECK(
            f.storage().write(Storage::Root::Shared, QStringLiteral("Inspections/%1/12crown.jpg").arg(id), "crown"));
        FLUMORA_CHECK(
            f.storage().write(Storage::Root::Shared, QStringLiteral("Inspections/%1/7cap.jpg").arg(id), "cap"));
    }
    return record;
}

// Waits until the stand-in has received n requests to the path.
[[nodiscard]] inline bool waitForRequestTo(Fixture& f, const QString& path, int n = 1) {
    return QTest::qWaitFor([&] { return f.server().requestsTo(path).size() >= n; }, 5000);
}

inline bool isShown(QWidget* w) {
    return w && w->isVisibleTo(w->window());
}
} // namespace AccountTestData
